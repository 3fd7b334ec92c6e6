#pragma once
// Lays the scene's on-screen controls out as the player's settings ask, when its
// scene starts: their size, their opacity, and for a left-handed player the stick and
// the buttons change sides. It sits on the HUD's canvas object of a stage.
#include "engine/core/component.h"

namespace game {

class ControlsLayout : public engine::Component {
public:
    void onStart() override;
};

}  // namespace game
