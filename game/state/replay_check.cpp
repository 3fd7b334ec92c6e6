/*
 * Reduces the world and the progress registers to one 64-bit number and compares it with the
 * numbers stored in a recording. The frame method must be called as the replay advances; it
 * consumes the checkpoints that have come due and remembers the first mismatch, from which the
 * verdict is worded.
 */
#include "game/state/replay_check.h"

#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/input_script.h"
#include "game/class_values.h"

namespace game {

namespace {
// FNV-1a, 64 bits.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // The terminating zero is hashed too, so "ab" then "c" differs from "a" then "bc".
    void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
    void number(float v) {
        if (v == 0) v = 0;  // -0 as 0
        bytes(&v, sizeof v);
    }
};
}  // namespace

uint64_t stateHash(const engine::World& world) {
    Hasher h;
    h.text(world.sceneName());
    for (const auto& o : world.objects()) {
        // Objects are hashed in the world's order, so the same objects in another order give
        // another hash.
        if (o->removed()) continue;
        h.text(o->name);
        const bool shown = o->activeInHierarchy();
        h.bytes(&shown, sizeof shown);
        const engine::Vec3 p = o->transform.position();
        const engine::Quat q = o->transform.rotation();
        const engine::Vec3 s = o->transform.lossyScale();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) h.number(v);
    }
    h.text(dumpRegisters().dump());
    return h.h;
}

void ReplayCheck::frame(const engine::World& world) {
    const auto& checks = script_.checkpoints();
    // The same slack as the script's events: the frame a line was written in.
    const double now = world.time().unscaledTime + 1e-6;
    // Several checks can fall due in one frame. With a check at 2.0 and a clock of 1.9999995, now
    // is 2.0000005 and the check is taken. After a mismatch hashing stops, yet next_ still
    // advances, so done() can become true on a diverged run.
    while (next_ < checks.size() && checks[next_].time <= now) {
        if (divergedAt_ < 0 && stateHash(world) != checks[next_].hash)
            divergedAt_ = static_cast<long>(next_);
        ++next_;
    }
}

bool ReplayCheck::done() const { return next_ == script_.checkpoints().size(); }

std::string ReplayCheck::verdict() const {
    const auto& checks = script_.checkpoints();
    if (checks.empty()) return "replay: the recording holds no checks to compare";
    if (divergedAt_ < 0 && done())
        return "replay: matched all " + std::to_string(checks.size()) + " checks";
    if (divergedAt_ < 0)
        return "replay: stopped before its end; the " + std::to_string(next_) + " checks of " +
               std::to_string(checks.size()) + " it reached matched";
    // The index counts from 0 and the message from 1: divergedAt_ 2 of 5 checks reads "check 3 of
    // 5".
    const engine::Checkpoint& c = checks[static_cast<size_t>(divergedAt_)];
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", c.time);
    return "replay: diverged at " + std::string(at) + " s (" + script_.file() + ":" +
           std::to_string(c.line) + ", check " + std::to_string(divergedAt_ + 1) + " of " +
           std::to_string(checks.size()) +
           "): the game no longer plays this recording the same way";
}

}  // namespace game
