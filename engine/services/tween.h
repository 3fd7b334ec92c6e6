#pragma once
// Tweens: a number moved from one value to another over a duration of game time,
// through a setter, with an easing curve (out-quad unless told otherwise).
//
// Each tween belongs to a component: once that component is removed (or its object
// is), the tween stops without another call, so a setter may use anything that lives
// as long as its owner. The world advances tweens once a frame, after routines, by
// the scaled frame time: at time scale 0 they hold still.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world_part.h"

namespace engine {

enum class Ease { Linear, OutQuad };

// The eased fraction for a linear fraction t in [0, 1].
float ease(Ease curve, float t);

using TweenId = uint64_t;  // 0 names no tween

class Tweens : public WorldPart {
public:
    Tweens();

    // Sets `from` at once, then moves towards `to` over `duration` seconds, the last
    // call setting `to` exactly. A duration of 0 or less sets `to` at once and starts
    // nothing (returns 0).
    TweenId to(Component& owner, float from, float to, float duration,
               std::function<void(float)> setter, Ease curve = Ease::OutQuad);
    // Stops a tween where it is; false if it had already ended.
    bool kill(TweenId id);
    bool isRunning(TweenId id) const;
    size_t running() const;

    // Advances every running tween by dt seconds of game time.
    void update(float dt);
    void afterRoutines(float dt) override { update(dt); }

private:
    struct Entry {
        TweenId id;
        Ref<Component> owner;
        float from, to, duration, elapsed;
        Ease curve;
        std::function<void(float)> setter;
        bool dead;
    };
    static bool ownerGone(const Entry& e);

    std::vector<Entry> entries_;
    std::vector<Entry> started_;  // started by a setter during update()
    TweenId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace engine
