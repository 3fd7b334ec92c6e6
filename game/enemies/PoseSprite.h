#pragma once
// Shows an enemy's pose: the drawing of its SpriteRenderer follows one bool of an
// animator (its own or its nearest parent's), `attackSprite` while it is on and
// `idleSprite` while it is off.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"

namespace game {

class PoseSprite : public engine::Component {
public:
    std::string parameter = "attack";
    std::string idleSprite;
    std::string attackSprite;

    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    int shown_ = -1;  // which of the two is on the renderer: -1 neither yet
};

}  // namespace game
