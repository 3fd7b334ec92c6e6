/*
 * Turns the animator's two triggers into the cover's visibility and opacity: each frame looks for
 * the end first, then for a start, and otherwise advances a running fade.
 */
#include "game/ui/TransitionFade.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/ui/panel.h"

namespace game {

void TransitionFade::onStart() {
    anim = gameObject().getComponent<engine::Animator>();
    if (engine::Panel* c = cover.get()) fullAlpha_ = c->color.a;
}

void TransitionFade::onFrame() {
    engine::Panel* c = cover.get();
    if (!c) return;
    engine::Animator* a = anim.get();
    if (a && a->consumeTrigger("End")) {
        elapsed_ = -1;
        c->gameObject().setActive(false);
        return;
    }
    if (a && a->consumeTrigger("Start")) {
        elapsed_ = 0;
        c->gameObject().setActive(true);
    } else if (elapsed_ >= 0) {
        elapsed_ += world().time().deltaTime;
    } else {
        return;
    }
    // With seconds at 2, half a second in gives a quarter of fullAlpha_; a length of zero or less
    // covers at once.
    const float shown = seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
    c->color.a = fullAlpha_ * shown;
}

}  // namespace game
