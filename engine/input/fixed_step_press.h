#pragma once
// A press read from a fixed step. A displayed frame holds no fixed step, one or
// several, so "pressed this frame" seen from fixed steps alone would lose a press in a
// frame without a step and act twice in a frame with two. This keeps the press from
// its frame until the first fixed step at or after it, and hands it out exactly once.
// A press made while game time stands still (paused, an advert on screen) is dropped:
// it never acts once play resumes.
#include <cstdint>

#include "engine/core/world.h"

namespace engine {

class FixedStepPress {
public:
    // From onFrame: remembers a press of this frame that no fixed step has taken.
    void noteFrame(const World& world, bool pressedThisFrame) {
        if (world.time().scale() == 0) return;
        if (pressedThisFrame && takenFrame_ != world.time().frameCount) waiting_ = true;
    }
    // From onFixedStep: true once for each press.
    bool take(const World& world, bool pressedThisFrame) {
        const uint64_t frame = world.time().frameCount;
        if (!waiting_ && !(pressedThisFrame && takenFrame_ != frame)) return false;
        waiting_ = false;
        takenFrame_ = frame;
        return true;
    }

private:
    bool waiting_ = false;
    uint64_t takenFrame_ = 0;
};

}  // namespace engine
