#pragma once
// Writes what a player does as an input script (input_script.h) that plays it back:
// it hears every press the control router is fed from outside (the window's touches,
// mouse, keys and gamepad, as the router sees them), each at the game time of the
// frame it came in, and the pause and resume the window acts on. A run recorded with
// a fixed frame time replays to the same state, headless or in the window.
//
// Times are the frames' start times rounded down to a tenth of a millisecond, so a
// replay applies each line in the frame it was recorded in; points and stick values
// are written with every digit a float has. Holds are written as their sources
// together hold them (a key and a gamepad button on the same action are one hold).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control_router.h"

namespace engine {

class World;

class InputRecorder final : public RouterObserver {
public:
    // Starts the script with its replay line: the scene it starts in, the seed and the
    // screen's size in pixels (where the canvas's points fall depends on its shape).
    InputRecorder(const World& world, std::string_view scene, uint64_t seed, int width, int height);

    void finger(int finger, Phase phase, Vec2 canvas) override;
    void hold(Hold kind, std::string_view name, uint32_t source, bool down) override;
    void releaseSource(uint32_t source) override;
    void releaseAll() override;
    void deviceStick(Vec2 stick) override;
    void panelKey(std::string_view key, bool taken) override;
    void navigate(Vec2 direction) override;
    void pressFocused() override;
    void back() override;
    void pause();
    void resume();
    // Carries a file of the data directory the run starts with (call before play).
    void carryFile(std::string_view name, std::string_view bytes);

    // A check line every few seconds of game time: call at the start of each frame,
    // after its input, with the state's hash (it is asked for only when one is due).
    template <class Hash>
    void checkpointIfDue(Hash&& hash) {
        if (now() >= nextCheckpoint_) checkpoint(now(), hash());
    }
    // The last check, after the last frame: at the start of the frame that did not run.
    void finish(double nextFrameTime, uint64_t hash) { checkpoint(nextFrameTime, hash); }

    const std::string& text() const { return text_; }

    static constexpr double kCheckpointEvery = 2.0;  // seconds of game time

private:
    struct Held {
        Hold kind;
        std::string name;
        uint32_t sources;
    };

    double now() const;
    void checkpoint(double time, uint64_t hash);
    // Starts a line at the frame's time; the words follow.
    void line(std::string_view action);
    void word(std::string_view w);
    void number(float v);
    void emitHold(Hold kind, std::string_view name, bool down);

    const World& world_;
    std::string text_;
    std::vector<Held> held_;
    double nextCheckpoint_ = kCheckpointEvery;
    // The last line, if it moved a finger: a later move of it in the same frame
    // replaces it (only where it ends up matters).
    size_t moveLine_ = std::string::npos;
    int moveFinger_ = -1;
    double moveTime_ = -1;
};

}  // namespace engine
