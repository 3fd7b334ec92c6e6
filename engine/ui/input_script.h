#pragma once
// Scripted input for tests and demos: a text file of timed events that drive the same
// input state as the player's hands, and press buttons or call operations by name.
//
//   # comments start with '#', on their own line or after an event
//   0     stick 1 0                 # joystick horizontal, vertical in [-1, 1]
//   0.5   down jumpButton           # a named button goes down (touch or platform)
//   0.6   up jumpButton
//   1     key Z down                # a key goes down or up
//   2     click Canvas/Pause        # press the Buttons on that object
//   2.5   call Canvas UiScripts loadsecne Snack1   # run an operation as a button would
//   3     pointer 640 360           # the pointer at a canvas point ("pointer none": gone)
//   4     tap 1236 684              # a finger lands and lifts at a canvas point
//   5     touch 0 down 190 170      # finger 0 (of 0..9) lands, moves, lifts
//   5.2   touch 0 move 290 170
//   6     touch 0 up 290 170
//   7     touch mouse down 640 360  # the mouse is one more finger ("mouse" or 10)
//
// Recorded runs (a window run with --record) also use these, which feed the control
// router exactly as the window's keyboard and gamepad do:
//   8     hold button Fire3 down    # hold button|key|control NAME down|up
//   8.5   steer 1 0                 # keys or a gamepad steering, H V in [-1, 1]
//   9     panel key Return          # a key offered to a full-screen panel
//   9.1   panel move 0 -1           # panel move X Y | panel press | panel back
//   10    release                   # everything let go (the window lost focus)
//   11    pause                     # the pause key; resume: the same again
//   12    resume
// and comments a replay reads back: "# replay scene=NAME seed=N size=WxH" (where it starts),
// "# file NAME BASE64" (a file of the data directory it started with: the save, the
// settings) and "# check TIME HASH" (the state at that time, to find where a replay
// diverged).
//   13    include Snack1.txt        # another script's events, its times counted from 13
//
// tap and touch press the screen as a player's finger does: the control router
// (engine/ui/control_router.h) decides what they reach, the same one the window's
// touches go through (which is why scripts live with the UI, not with input).
// While a full-screen panel is shown, key goes to it (arrows move its focus, Return
// presses, no key reaches the game); otherwise key, like stick, down and up, sets the
// input state directly. click presses a button's operations whatever is drawn over it.
//
// TIME is seconds since the run started, unscaled (the pause menu does not stop a
// script); times never go backwards within a file. An included file (its path taken
// from the including file's folder) plays within the including one: its events, their
// times moved on by the include's TIME, fall in among the others by time; at equal
// times the include line stands where its events go. A file that includes itself,
// however deeply, is refused. Words with spaces go in double quotes
// ("Canvas/Play Button"). Every event whose time has come applies at the start of a
// frame, in file order; events at time 0 apply on the first frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_error.h"

namespace engine {

class World;
class ControlRouter;

// A refused script line: "FILE:LINE: what is wrong".
struct InputScriptError : ContentError {
    using ContentError::ContentError;
};

struct ScriptEvent {
    enum class Action {
        Stick,
        Down,
        Up,
        Key,
        Click,
        Call,
        Pointer,
        Tap,
        Touch,
        Hold,
        Steer,
        Panel,
        Release,
        Pause,
        Resume
    };
    enum class Phase { Down, Move, Up };            // of a touch
    enum class HoldKind { Button, Key, Control };   // of a hold
    enum class PanelOp { Key, Move, Press, Back };  // of a panel line
    double time = 0;
    int line = 0;
    Action action = Action::Stick;
    float x = 0, y = 0;  // stick: horizontal, vertical; pointer, tap, touch: canvas point
    bool down = false;   // key: down or up; pointer: false for "none"
    int finger = 0;      // touch
    Phase phase = Phase::Down;
    HoldKind hold = HoldKind::Button;
    PanelOp panel = PanelOp::Key;
    std::string name;  // button or key name; the object path of click and call
    std::string component, operation, argument;  // call
    std::string file;  // the included file the event comes from; empty for the script's own
};

// Where a recorded run started, and the state it had at some of its frames.
struct ReplayHeader {
    std::string scene;
    std::optional<uint64_t> seed;
    int width = 0, height = 0;  // the screen's pixels; 0 if not given
};
// A file of the data directory the recording started with (the save, the settings).
struct ReplayFile {
    std::string name;  // a plain file name, never a path
    std::string bytes;
};
struct Checkpoint {
    double time = 0;
    uint64_t hash = 0;
    int line = 0;
};

class InputScript {
public:
    // These throw InputScriptError for the first bad line, or a file that cannot be read.
    static InputScript parse(std::string_view text, std::string file);
    static InputScript load(const std::filesystem::path& file);

    InputScript();
    ~InputScript();
    InputScript(InputScript&&) noexcept;
    InputScript& operator=(InputScript&&) noexcept;

    // Applies every event that is due by world.time().unscaledTime and was not applied
    // yet, once a frame. A click or call that cannot run (no such shown object, no
    // Button, unknown component or operation) logs one error line naming the script
    // line; the script goes on. Taps and touches go through `router` (the window's);
    // without one, through a router of the script's own for that world.
    void apply(World& world);
    void apply(World& world, ControlRouter& router);
    bool finished() const { return next_ == events_.size(); }

    const std::string& file() const { return file_; }
    const std::vector<ScriptEvent>& events() const { return events_; }
    // From a recording's comments; empty for a hand-written script.
    const std::optional<ReplayHeader>& replayHeader() const { return header_; }
    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }
    const std::vector<ReplayFile>& replayFiles() const { return files_; }
    // The time of the last event or checkpoint.
    double endTime() const;

    // Runs the script's pause and resume lines (the app's pause rules); without one,
    // they log an error line.
    void setPauseHandler(std::function<void(bool pause)> handler) { pause_ = std::move(handler); }

private:
    // Appends the events of `text` (read from `file`), their times moved on by `offset`;
    // `including` holds the files that include this one, innermost last.
    void parseInto(std::string_view text, const std::string& file, double offset,
                   std::vector<std::string>& including, std::vector<ScriptEvent>& out);
    void run(const ScriptEvent& e, World& world, ControlRouter& router) const;

    std::string file_;
    std::vector<ScriptEvent> events_;
    std::optional<ReplayHeader> header_;
    std::vector<Checkpoint> checkpoints_;
    std::vector<ReplayFile> files_;
    std::function<void(bool)> pause_;
    size_t next_ = 0;
    std::unique_ptr<ControlRouter> ownRouter_;
    const World* ownRouterWorld_ = nullptr;
};

}  // namespace engine
