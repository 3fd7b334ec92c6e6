/*
 * Compares the actichment count with the milestone table each frame and, when it has changed,
 * rewrites the label and bar.
 */
#include "game/shop/MilestoneProgress.h"

#include <algorithm>
#include <string>

#include "game/shop/milestones.h"
#include "game/state/CounterDisplay.h"

namespace game {

void MilestoneProgress::onFrame() {
    const int have = Actichment::ActichmentAmount;
    // shown_ starts empty, so the first frame draws even a count of 0.
    if (shown_ == have) return;
    shown_ = have;
    int from = 0;
    const milestones::Milestone* next = nullptr;
    // With 35 held, from ends at 30 and next is 50: the text says 15 more and the bar runs from 30
    // to 50.
    for (const milestones::Milestone& m : milestones::all) {
        if (have < m.threshold) {
            next = &m;
            break;
        }
        from = m.threshold;
    }
    if (engine::TextLabel* label = text.get()) {
        label->text = next ? "Next milestone " + std::to_string(next->threshold) + ": " +
                                 std::to_string(next->threshold - std::max(have, 0)) + " more"
                           : "Every milestone reached";
    }
    if (engine::Slider* b = bar.get()) {
        b->setMinValue(static_cast<float>(from));
        b->setMaxValue(static_cast<float>(next ? next->threshold : from));
        b->setValue(static_cast<float>(next ? have : from));
    }
}

}  // namespace game
