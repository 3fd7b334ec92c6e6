/*
 * Turns what a player does into lines of script text, gathered in one string that text() hands
 * out. An event method starts a line at the frame's time through line(), appends its words and
 * numbers, and adds the newline itself. Holds pass through a list of which sources hold what, so
 * their lines follow the combined state rather than each press. Lines starting with '#' carry the
 * scene, seed, size, files and state checks in the form the script reader recognises, so both
 * sides must change together.
 */
#include "engine/ui/input_recorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/base64.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Down to the tenth of a millisecond: never after the frame's own time.
double lineTime(double t) { return std::floor(t * 1e4) / 1e4; }

const char* holdWord(RouterObserver::Hold kind) {
    switch (kind) {
        case RouterObserver::Hold::Button:
            return "button";
        case RouterObserver::Hold::Key:
            return "key";
        case RouterObserver::Hold::Control:
            return "control";
    }
    return "button";
}
}  // namespace

InputRecorder::InputRecorder(const World& world, std::string_view scene, uint64_t seed, int width,
                             int height)
    : world_(world) {
    text_.reserve(1 << 16);
    text_ += "# replay scene=";
    text_ += scene;
    text_ += " seed=" + std::to_string(seed) + " size=" + std::to_string(width) + "x" +
             std::to_string(height) + "\n";
    text_ += "# recorded in the window; play it with: game --input FILE [--headless]\n";
}

double InputRecorder::now() const { return world_.time().unscaledTime; }

// Forgets the last move line, so that whatever is written in between keeps a later move from
// replacing it. The caller ends the line.
void InputRecorder::line(std::string_view action) {
    moveLine_ = std::string::npos;
    char time[32];
    // At 1.23456 this writes 1.2345; plain %.4f would round up to 1.2346, a time the frame has not
    // reached yet.
    std::snprintf(time, sizeof time, "%.4f", lineTime(now()));
    text_ += time;
    word(action);
}

// Quotes an empty word, or one with a blank or '#', which the reader would otherwise lose, split
// or cut off as a comment.
void InputRecorder::word(std::string_view w) {
    text_ += ' ';
    const bool quote = w.empty() || w.find_first_of(" \t#") != std::string_view::npos;
    if (quote) text_ += '"';
    text_ += w;
    if (quote) text_ += '"';
}

void InputRecorder::number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest that reads back
    text_ += ' ';
    text_.append(buf, ec == std::errc() ? end : buf);
}

void InputRecorder::finger(int finger, Phase phase, Vec2 canvas) {
    const bool move = phase == Phase::Move;
    const double t = lineTime(now());
    if (move && moveLine_ != std::string::npos && moveFinger_ == finger && moveTime_ == t)
        text_.resize(moveLine_);  // the same finger moved again within the frame
    // Taken after the cut, so a replacing move starts at the same offset as the one it replaces.
    const size_t lineStart = text_.size();
    line("touch");
    if (finger == ControlRouter::kMouse)
        word("mouse");
    else
        word(std::to_string(finger));
    word(phase == Phase::Down ? "down" : move ? "move" : "up");
    number(canvas.x);
    number(canvas.y);
    text_ += '\n';
    // Must follow line(), which clears the mark. A down or up leaves it cleared.
    if (move) {
        moveLine_ = lineStart;
        moveFinger_ = finger;
        moveTime_ = t;
    }
}

void InputRecorder::emitHold(Hold kind, std::string_view name, bool down) {
    line("hold");
    word(holdWord(kind));
    word(name);
    word(down ? "down" : "up");
    text_ += '\n';
}

void InputRecorder::hold(Hold kind, std::string_view name, uint32_t source, bool down) {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [&](const Held& h) { return h.kind == kind && h.name == name; });
    if (it == held_.end()) {
        if (!down) return;
        held_.push_back({kind, std::string(name), 0});
        it = held_.end() - 1;
    }
    // With sources 1 and 2 on one name, the mask goes 0, 1, 3, 2, 0: down is written at the first
    // step and up at the last, nothing between.
    const bool was = it->sources != 0;
    it->sources = down ? it->sources | source : it->sources & ~source;
    // A control presses its button on every way down, held or not: write each one.
    if (was != (it->sources != 0) || (down && kind == Hold::Control)) emitHold(kind, name, down);
}

void InputRecorder::releaseSource(uint32_t source) {
    for (Held& h : held_)
        if (h.sources & source) {
            h.sources &= ~source;
            if (h.sources == 0) emitHold(h.kind, h.name, false);
        }
}

// One release line stands for every hold, so no up lines are written.
void InputRecorder::releaseAll() {
    for (Held& h : held_) h.sources = 0;
    line("release");
    text_ += '\n';
}

void InputRecorder::deviceStick(Vec2 stick) {
    line("steer");
    number(stick.x);
    number(stick.y);
    text_ += '\n';
}

void InputRecorder::panelKey(std::string_view key, bool taken) {
    if (!taken) return;  // the key went on to the game, as a hold
    line("panel");
    word("key");
    word(key);
    text_ += '\n';
}

void InputRecorder::navigate(Vec2 direction) {
    line("panel");
    word("move");
    number(direction.x);
    number(direction.y);
    text_ += '\n';
}

void InputRecorder::pressFocused() {
    line("panel");
    word("press");
    text_ += '\n';
}

void InputRecorder::back() {
    line("panel");
    word("back");
    text_ += '\n';
}

void InputRecorder::pause() {
    line("pause");
    text_ += '\n';
}

void InputRecorder::resume() {
    line("resume");
    text_ += '\n';
}

// The name goes in unquoted, and the reader accepts only letters, digits, '.', '_' and '-' in it.
void InputRecorder::carryFile(std::string_view name, std::string_view bytes) {
    text_ += "# file ";
    text_ += name;
    text_ += ' ';
    text_ += encodeBase64(bytes);
    text_ += '\n';
}

void InputRecorder::checkpoint(double time, uint64_t hash) {
    // Otherwise a later move could cut the text back past this check and drop it.
    moveLine_ = std::string::npos;
    char buf[64];
    std::snprintf(buf, sizeof buf, "# check %.4f %016llx\n", lineTime(time),
                  static_cast<unsigned long long>(hash));
    text_ += buf;
    // Counted from the time given, not from when it was due: a check taken at 2.01 makes the next
    // due at 4.01.
    nextCheckpoint_ = time + kCheckpointEvery;
}

}  // namespace engine
