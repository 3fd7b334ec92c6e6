#pragma once
// Recorded runs played back: the hash a recording's check lines hold, and the
// comparison of a replay's state with them.
#include <cstdint>
#include <string>

namespace engine {
class World;
class InputScript;
}  // namespace engine

namespace game {

// Every object's name, shown state, position, rotation and scale, the scene's name,
// and every progress register: what a replay and a demo played twice must agree on.
uint64_t stateHash(const engine::World& world);

// Compares the state at each check line's frame with the recorded hash.
class ReplayCheck {
public:
    explicit ReplayCheck(const engine::InputScript& script) : script_(script) {}
    // At the start of each frame, after its input.
    void frame(const engine::World& world);
    bool done() const;
    // One line: every check matched, or the first that did not, with its time and line.
    std::string verdict() const;
    bool diverged() const { return divergedAt_ >= 0; }

private:
    const engine::InputScript& script_;
    size_t next_ = 0;
    long divergedAt_ = -1;  // the index of the first check that did not match
};

}  // namespace game
