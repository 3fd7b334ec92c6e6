/*
 * Moves numbers over time by handing each new value to a setter. For a positive duration, to()
 * sends the start value and files an entry; update() advances the entries, calls their setters and
 * drops the ended ones. Ending only marks an entry dead, so the list keeps its shape while setters
 * run, and tweens started meanwhile wait in a second list until the walk is over.
 */
#include "engine/services/tween.h"

#include <algorithm>

namespace engine {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
    }
    return t;
}

Tweens::Tweens() {
    entries_.reserve(64);
    started_.reserve(16);
}

bool Tweens::ownerGone(const Entry& e) {
    Component* c = e.owner.get();
    return !c || c->removed();
}

TweenId Tweens::to(Component& owner, float from, float to, float duration,
                   std::function<void(float)> setter, Ease curve) {
    if (!setter) return 0;
    // The negated test also catches a NaN duration, so update() never divides by zero.
    if (!(duration > 0)) {
        setter(to);
        return 0;
    }
    setter(from);
    TweenId id = nextId_++;
    // While update() runs, the list it walks must not move under the running setter.
    (updating_ ? started_ : entries_)
        .push_back({id, &owner, from, to, duration, 0, curve, std::move(setter), false});
    return id;
}

bool Tweens::kill(TweenId id) {
    for (auto* list : {&entries_, &started_})
        for (Entry& e : *list)
            if (e.id == id && !e.dead) {
                e.dead = true;
                return true;
            }
    return false;
}

bool Tweens::isRunning(TweenId id) const {
    for (const auto* list : {&entries_, &started_})
        for (const Entry& e : *list)
            if (e.id == id) return !e.dead && !ownerGone(e);
    return false;
}

size_t Tweens::running() const {
    auto live = [](const Entry& e) { return !e.dead && !ownerGone(e); };
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                               std::count_if(started_.begin(), started_.end(), live));
}

void Tweens::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // A setter may kill tweens, or start some: those begin advancing next frame.
    for (Entry& e : entries_) {
        if (e.dead) continue;
        if (ownerGone(e)) {
            e.dead = true;
            continue;
        }
        e.elapsed += dt;
        float t = std::min(1.0f, e.elapsed / e.duration);
        // Marked dead before the last call, so a setter that asks finds its tween no longer
        // running.
        if (t >= 1) e.dead = true;
        // From 10 to 20 over 2 seconds, 0.5 s in: t is 0.25, out-quad gives 0.4375 and the setter
        // gets 14.375. The last call passes `to` itself, free of rounding.
        e.setter(t >= 1 ? e.to : e.from + (e.to - e.from) * ease(e.curve, t));
    }
    updating_ = false;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
        entries_.end());
    for (Entry& e : started_) entries_.push_back(std::move(e));
    started_.clear();
}

}  // namespace engine
