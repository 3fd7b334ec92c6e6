#pragma once
// The on-screen hit combo: counts the frames in which a hit landed on an enemy or a
// boss (several hits in one frame count once) and shows "X" and the count. The label
// stays hidden until the first hit.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/gfx/animator.h"
#include "engine/ui/text_label.h"

namespace game {

class HitCounter : public engine::Component {
public:
    static inline int hitCount = 0;  // hits since the stage started (the hub resets it)
    // Set by every hit on an enemy or a boss; the counter consumes it on its next frame.
    static inline bool EnemyHit = false;

    // All on its own object, taken when created. The label is both the text and what
    // shows or hides it.
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::TextLabel> meshRenderer;
    engine::Ref<engine::Animator> anim;  // "Scale" fires on each counted hit
    engine::Vec3 baseLocalPosition;

    void hit0();

    void onCreated() override;
    void onFrame() override;
};

}  // namespace game
