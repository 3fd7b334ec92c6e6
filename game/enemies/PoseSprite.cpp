#include "game/enemies/PoseSprite.h"

#include <algorithm>

#include "engine/core/object.h"

namespace game {

void PoseSprite::onStart() {
    animator_ = gameObject().getComponentInParent<engine::Animator>();
    renderer_ = gameObject().getComponent<engine::SpriteRenderer>();
    // Room for either drawing's name, so that switching in play never allocates.
    if (engine::SpriteRenderer* r = renderer_.get())
        r->sprite.reserve(std::max(idleSprite.size(), attackSprite.size()));
}

void PoseSprite::onFrame() {
    engine::Animator* a = animator_.get();
    engine::SpriteRenderer* r = renderer_.get();
    if (!a || !r) return;
    const int attacking = a->getBool(parameter) ? 1 : 0;
    if (attacking == shown_) return;  // assign only on a change: no per-frame copies
    shown_ = attacking;
    r->sprite = attacking ? attackSprite : idleSprite;
}

}  // namespace game
