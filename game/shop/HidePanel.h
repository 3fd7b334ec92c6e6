#pragma once
// Closes a popup: Hide() hides its own object. The close button of a warning calls it.
#include "engine/core/component.h"

namespace game {

class HidePanel : public engine::Component {
public:
    void Hide();
};

}  // namespace game
