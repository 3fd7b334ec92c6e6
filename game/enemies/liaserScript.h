#pragma once
// A light switch for a laser: light ("light") falling on it switches the laser off,
// and the laser comes back when the light leaves.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class liaserScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> ShowLiser;

    void onOverlapBegin(engine::Area& other) override;
    void onOverlapEnd(engine::Area& other) override;
};

}  // namespace game
