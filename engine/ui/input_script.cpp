/*
 * Reads a text of timed actions into a list of events sorted by time, and plays them into a world
 * as its clock reaches them. A line is either a recording's comment, kept as header, file or
 * check, or it is split into words, checked against a table of actions and stored; included files
 * are read recursively and shifted by the time of their include line. Mistakes found while parsing
 * throw with file and line, while those found during play are logged and the script goes on.
 * Playing moves a cursor forward through the sorted list, so apply() is meant to be called frame
 * by frame.
 */
#include "engine/ui/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/base64.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"
#include "engine/core/named_operation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/control_router.h"

namespace engine {

namespace {

using Action = ScriptEvent::Action;

// Matched from the first column, closing blank included: "# checked" stays an ordinary comment,
// while "# check the door" in the played file is read as a check and fails on its time.
constexpr std::string_view kReplayComment = "# replay ";
constexpr std::string_view kCheckComment = "# check ";
constexpr std::string_view kFileComment = "# file ";

// One row of the action table. The argument counts leave out the time and the action word, and
// usage is quoted when the count is wrong. A new action needs a row here, a case in parseLine()
// and one in run(), and its word in the unknown-action message.
struct ActionForm {
    std::string_view word;
    Action action;
    size_t minArgs, maxArgs;
    std::string_view usage;
};

// The counts are a first gate only: panel allows one to three arguments, but how many are right
// depends on its first one, so parseLine() checks again.
constexpr ActionForm kActions[] = {
    {"stick", Action::Stick, 2, 2, "stick H V"},
    {"down", Action::Down, 1, 1, "down NAME"},
    {"up", Action::Up, 1, 1, "up NAME"},
    {"key", Action::Key, 2, 2, "key K down|up"},
    {"click", Action::Click, 1, 1, "click PATH"},
    {"call", Action::Call, 3, 4, "call PATH COMPONENT OPERATION [ARGUMENT]"},
    {"pointer", Action::Pointer, 1, 2, "pointer X Y, or pointer none"},
    {"tap", Action::Tap, 2, 2, "tap X Y"},
    {"touch", Action::Touch, 4, 4, "touch FINGER down|move|up X Y"},
    {"hold", Action::Hold, 3, 3, "hold button|key|control NAME down|up"},
    {"steer", Action::Steer, 2, 2, "steer H V"},
    {"panel", Action::Panel, 1, 3, "panel key K, panel move X Y, panel press or panel back"},
    {"release", Action::Release, 0, 0, "release"},
    {"pause", Action::Pause, 0, 0, "pause"},
    {"resume", Action::Resume, 0, 0, "resume"},
};

// The keys a key line may name: those the game reads (Z fires, X turns gravity over)
// and those that work a full-screen panel.
constexpr std::string_view kKeys[] = {"Z", "X", "Left", "Right",  "Up",    "Down",  "A",
                                      "D", "W", "S",    "Return", "Space", "Escape"};

// One line being read; fail() throws with the file and line in front.
struct LineReader {
    // A reference: the file name must outlive the reader.
    const std::string& file;
    int line;

    [[noreturn]] void fail(const std::string& what) const {
        throw InputScriptError(file + ":" + std::to_string(line) + ": " + what);
    }

    // Splits at blanks; '#' outside quotes ends the line; "..." keeps blanks and '#'.
    std::vector<std::string> tokens(std::string_view text) const {
        std::vector<std::string> out;
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            // Taking '\r' for a blank lets files with CRLF line ends read like the others.
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) fail("a quoted word has no closing quote");
                // The length leaves out both quotes. A pair with nothing between gives an empty
                // word, which still counts as an argument.
                out.emplace_back(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                // A bare word also ends at a quote, so ab"c d" gives two words: ab, and c d.
                size_t end = text.find_first_of(" \t\r#\"", i);
                if (end == std::string_view::npos) end = text.size();
                out.emplace_back(text.substr(i, end - i));
                i = end;
            }
        }
        return out;
    }

    // The whole token has to be used up, so "1.5s" fails, as do "+1" and an empty word. Finiteness
    // is tested apart because from_chars accepts "inf" and "nan".
    double number(const std::string& token, std::string_view what) const {
        double v = 0;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v))
            fail("\"" + token + "\" is not " + std::string(what));
        return v;
    }

    float axis(const std::string& token) const {
        double v = number(token, "a number from -1 to 1");
        // Tested before narrowing, so 1.00000001 is refused instead of becoming exactly 1 as a
        // float.
        if (v < -1 || v > 1) fail("\"" + token + "\" is not a number from -1 to 1");
        return static_cast<float>(v);
    }
};

// Makes an event of one line's words: t[0] is the time, t[1] the action, and the arguments start
// at t[2]. There must be at least one word, and include lines are dealt with by parseInto()
// beforehand. The first mistake throws, so an event that is returned has passed every check. Its
// time is still relative to its own file.
ScriptEvent parseLine(const LineReader& r, const std::vector<std::string>& t) {
    ScriptEvent e;
    e.line = r.line;
    e.time = r.number(t[0], "a time in seconds");
    if (e.time < 0) r.fail("the time " + t[0] + " is before the start");
    if (t.size() < 2) r.fail("a time but no action");
    const ActionForm* form = nullptr;
    for (const ActionForm& f : kActions)
        if (f.word == t[1]) form = &f;
    if (!form)
        r.fail("unknown action \"" + t[1] +
               "\" (known: stick, down, up, key, click, call, pointer, tap, touch, hold, steer, "
               "panel, release, pause, resume, include)");
    size_t args = t.size() - 2;
    // The cases below index their arguments without looking at the size, relying on this test: "2
    // stick 0 1" has four words and two arguments, so t[3] exists. A case that reads beyond
    // minArgs has to check for itself.
    if (args < form->minArgs || args > form->maxArgs)
        r.fail(std::string(form->word) + " takes " + std::string(form->usage) + ", got " +
               std::to_string(args) + (args == 1 ? " argument" : " arguments"));
    e.action = form->action;
    switch (e.action) {
        case Action::Stick:
            e.x = r.axis(t[2]);
            e.y = r.axis(t[3]);
            break;
        case Action::Down:
        case Action::Up:
        case Action::Click:
            e.name = t[2];
            break;
        case Action::Key:
            e.name = t[2];
            if (std::find(std::begin(kKeys), std::end(kKeys), e.name) == std::end(kKeys)) {
                std::string known;
                for (std::string_view k : kKeys)
                    known += (known.empty() ? "" : ", ") + std::string(k);
                r.fail("unknown key \"" + e.name + "\" (known: " + known + ")");
            }
            if (t[3] != "down" && t[3] != "up")
                r.fail("key takes down or up after the key, got \"" + t[3] + "\"");
            e.down = t[3] == "down";
            break;
        case Action::Call:
            e.name = t[2];
            e.component = t[3];
            e.operation = t[4];
            // Time, action, path, component and operation make five words; a sixth is the optional
            // argument.
            if (t.size() > 5) e.argument = t[5];
            break;
        case Action::Pointer:
            // For a pointer line, down tells whether there is a pointer at all: with none it is
            // false, and run() clears the pointer.
            if (args == 1) {
                if (t[2] != "none") r.fail("pointer takes X Y, or none, got \"" + t[2] + "\"");
                e.down = false;
            } else {
                e.x = static_cast<float>(r.number(t[2], "a canvas x in pixels"));
                e.y = static_cast<float>(r.number(t[3], "a canvas y in pixels"));
                e.down = true;
            }
            break;
        case Action::Tap:
            e.x = static_cast<float>(r.number(t[2], "a canvas x in pixels"));
            e.y = static_cast<float>(r.number(t[3], "a canvas y in pixels"));
            break;
        case Action::Touch: {
            const std::string fingers =
                "a finger number from 0 to " + std::to_string(ControlRouter::kMouse) + ", or mouse";
            double finger = t[2] == "mouse" ? ControlRouter::kMouse : r.number(t[2], fingers);
            // The number is read as a double, so it is the floor test that refuses 1.5. The range
            // is tested before the cast to int, which could not hold a huge value. The word mouse
            // stands for kMouse, the highest number allowed.
            if (finger != std::floor(finger) || finger < 0 || finger > ControlRouter::kMouse)
                r.fail("\"" + t[2] + "\" is not " + fingers);
            e.finger = static_cast<int>(finger);
            if (t[3] == "down")
                e.phase = ScriptEvent::Phase::Down;
            else if (t[3] == "move")
                e.phase = ScriptEvent::Phase::Move;
            else if (t[3] == "up")
                e.phase = ScriptEvent::Phase::Up;
            else
                r.fail("touch takes down, move or up after the finger, got \"" + t[3] + "\"");
            e.x = static_cast<float>(r.number(t[4], "a canvas x in pixels"));
            e.y = static_cast<float>(r.number(t[5], "a canvas y in pixels"));
            break;
        }
        case Action::Hold:
            if (t[2] == "button")
                e.hold = ScriptEvent::HoldKind::Button;
            else if (t[2] == "key")
                e.hold = ScriptEvent::HoldKind::Key;
            else if (t[2] == "control")
                e.hold = ScriptEvent::HoldKind::Control;
            else
                r.fail("hold takes button, key or control first, got \"" + t[2] + "\"");
            e.name = t[3];
            if (t[4] != "down" && t[4] != "up")
                r.fail("hold takes down or up after the name, got \"" + t[4] + "\"");
            e.down = t[4] == "down";
            break;
        case Action::Steer:
            e.x = r.axis(t[2]);
            e.y = r.axis(t[3]);
            break;
        case Action::Panel: {
            const std::string& op = t[2];
            // The count includes the operation itself, so "panel move 0 1" has three. An unknown
            // operation gets 1 here, but the next test names it before the count is compared.
            const size_t want = op == "key" ? 2 : op == "move" ? 3 : 1;
            if (op != "key" && op != "move" && op != "press" && op != "back")
                r.fail("panel takes key, move, press or back, got \"" + op + "\"");
            if (args != want) r.fail("panel takes " + std::string(form->usage));
            e.panel = op == "key"     ? ScriptEvent::PanelOp::Key
                      : op == "move"  ? ScriptEvent::PanelOp::Move
                      : op == "press" ? ScriptEvent::PanelOp::Press
                                      : ScriptEvent::PanelOp::Back;
            if (op == "key") e.name = t[3];
            if (op == "move") {
                e.x = r.axis(t[3]);
                e.y = r.axis(t[4]);
            }
            break;
        }
        case Action::Release:
        case Action::Pause:
        case Action::Resume:
            break;
    }
    // Quotes make an empty name possible that passes the count: click "" has one argument.
    if ((e.action == Action::Down || e.action == Action::Up || e.action == Action::Key ||
         e.action == Action::Click || e.action == Action::Call || e.action == Action::Hold ||
         (e.action == Action::Panel && e.panel == ScriptEvent::PanelOp::Key)) &&
        e.name.empty())
        r.fail(std::string(form->word) + " needs a name, got \"\"");
    return e;
}

// A recording's "# replay ...", "# file ..." or "# check ..." comment.
void readReplayComment(const LineReader& r, std::string_view line,
                       std::optional<ReplayHeader>& header, std::vector<Checkpoint>& checkpoints,
                       std::vector<ReplayFile>& files) {
    // Split at whitespace alone: quotes mean nothing in these lines. The first word is the '#',
    // the second the kind. The caller has matched one of the three prefixes, so what is neither
    // file nor replay is a check.
    std::istringstream words{std::string(line)};
    std::string hash, word;
    words >> hash >> word;
    if (word == "file") {
        ReplayFile f;
        std::string encoded, rest;
        words >> f.name >> encoded;
        // The allowed characters include no slash, backslash or colon, and "." and ".." are
        // refused, so the name can only mean an entry directly inside one directory.
        const bool plainName = !f.name.empty() && f.name != "." && f.name != ".." &&
                               f.name.find_first_not_of(
                                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                   "0123456789._-") == std::string::npos;
        if (!plainName)
            r.fail("a file line names \"" + f.name + "\", which is not a plain file name");
        // The extra read has to fail: a third word after the name and the base64 makes the line an
        // error, just like text that does not decode.
        if ((words >> rest) || !decodeBase64(encoded, f.bytes))
            r.fail("a file line takes NAME BASE64, and \"" + f.name +
                   "\" is not followed by base64");
        files.push_back(std::move(f));
        return;
    }
    if (word == "replay") {
        if (header) r.fail("a second replay line");
        ReplayHeader h;
        // The fields may come in any order. An unknown one is an error, not skipped, so a misspelt
        // field does not go unnoticed.
        while (words >> word) {
            if (word.starts_with("scene=") && word.size() > 6) {
                h.scene = word.substr(6);
            } else if (word.starts_with("seed=")) {
                uint64_t seed = 0;
                // Starts after the five characters of "seed=". The type is unsigned, so a minus
                // sign fails, and a number too large for 64 bits is reported through ec.
                auto [end, ec] = std::from_chars(word.data() + 5, word.data() + word.size(), seed);
                if (ec != std::errc() || end != word.data() + word.size())
                    r.fail("\"" + word + "\" is not seed=NUMBER");
                h.seed = seed;
            } else if (word.starts_with("size=")) {
                const char* first = word.data() + 5;
                const char* last = word.data() + word.size();
                // For size=640x360 the first read stops at the 'x' and the second has to end
                // exactly at last. For size=640 the first read ends at last already, so the second
                // is replaced by an error without looking at a character there.
                auto [x, ec1] = std::from_chars(first, last, h.width);
                auto [end, ec2] = x != last && *x == 'x'
                                      ? std::from_chars(x + 1, last, h.height)
                                      : std::from_chars_result{x, std::errc::invalid_argument};
                if (ec1 != std::errc() || ec2 != std::errc() || end != last || h.width < 16 ||
                    h.height < 16 || h.width > 8192 || h.height > 8192)
                    r.fail("\"" + word + "\" is not size=WIDTHxHEIGHT (16 to 8192 pixels)");
            } else {
                r.fail("a replay line takes scene=NAME, seed=N and size=WxH, got \"" + word + "\"");
            }
        }
        // Only the scene is required; seed and size may be left out and then keep what
        // ReplayHeader starts with.
        if (h.scene.empty()) r.fail("a replay line without scene=NAME");
        header = std::move(h);
        return;
    }
    std::string time, value, rest;
    words >> time >> value;
    Checkpoint c;
    c.line = r.line;
    c.time = r.number(time, "a time in seconds");
    // Base 16 without a prefix: 00ff gives 255, while 0xff stops at the 'x' and fails. Anything
    // after the hash is an error as well.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), c.hash, 16);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || (words >> rest))
        r.fail("a check line takes TIME HASH (hexadecimal), got \"" + std::string(line) + "\"");
    // endTime() takes the last check for the latest, which this order guarantees. Equal times
    // pass.
    if (!checkpoints.empty() && c.time < checkpoints.back().time)
        r.fail("the check at " + time + " comes before the one of line " +
               std::to_string(checkpoints.back().line));
    checkpoints.push_back(c);
}

// The whole text of a script file; `what` goes in front of the reason it cannot be read.
std::string readScriptFile(const std::filesystem::path& file, const std::string& what) {
    // Asked first because it can name the reason; the tests after it catch what still goes wrong
    // on opening or reading, with a general message.
    if (std::string cause = unreadableFileCause(file); !cause.empty())
        throw InputScriptError(what + cause);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError(what + "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is asked. Copying an empty file sets the fail bit on text, which is no
    // error here: the result is an empty string.
    if (in.bad()) throw InputScriptError(what + "cannot be read");
    return text.str();
}

}  // namespace

// Reads the text of one file and appends its events to out, with offset added to their times. The
// list including is the chain of files being read at the moment, the played file first, so a size
// of 1 means this is the played file itself. Included files come back through here, one level
// deeper.
void InputScript::parseInto(std::string_view text, const std::string& file, double offset,
                            std::vector<std::string>& including, std::vector<ScriptEvent>& out) {
    int lineNumber = 0;
    int previousLine = 0;
    double previousTime = 0;
    size_t start = 0;
    // With <= the part after the last newline is read as a line too, even when empty. There end
    // becomes text.size(), start moves one past it, and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        LineReader reader{file, lineNumber};
        if (line.starts_with(kReplayComment) || line.starts_with(kCheckComment) ||
            line.starts_with(kFileComment)) {
            // A recording's start, files and checks count in the file played, not in one
            // it includes.
            if (including.size() == 1)
                readReplayComment(reader, line, header_, checkpoints_, files_);
            // Skips the order test below: checks are ordered among themselves, not against the
            // events around them.
            continue;
        }
        std::vector<std::string> tokens = reader.tokens(line);
        if (tokens.empty()) continue;
        const bool include = tokens.size() > 1 && tokens[1] == "include";
        ScriptEvent e;
        // Only the time is filled in, for the order test below; an include line leaves no event of
        // its own.
        if (include) {
            e.time = reader.number(tokens[0], "a time in seconds");
            if (e.time < 0) reader.fail("the time " + tokens[0] + " is before the start");
            if (tokens.size() != 3)
                reader.fail("include takes include FILE, got " + std::to_string(tokens.size() - 2) +
                            " arguments");
        } else {
            e = parseLine(reader, tokens);
        }
        // previousLine is 0 until a timed line has been read, so the first one has nothing to be
        // compared with. Times are compared as written, before the offset, so an included file
        // counts from its own 0. Equal times are allowed.
        if (previousLine && e.time < previousTime) {
            std::ostringstream what;
            what << "the time " << tokens[0] << " comes before the time " << previousTime
                 << " of line " << previousLine << "; times must not go backwards";
            reader.fail(what.str());
        }
        previousLine = lineNumber;
        previousTime = e.time;
        if (include) {
            // Relative to the file that holds the include line, not to the working directory:
            // scripts/a.txt including b.txt reads scripts/b.txt.
            const std::filesystem::path inner =
                std::filesystem::path(file).parent_path() / tokens[2];
            const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
            std::string innerText = readScriptFile(inner, where + inner.string() + ": ");
            // Compared in normal form, so that scripts/../b.txt and b.txt count as the same file.
            // Only the open chain is searched: a file may be included several times one after
            // another, but not from within itself, however deep.
            if (std::find(including.begin(), including.end(), inner.lexically_normal().string()) !=
                including.end())
                reader.fail("including " + inner.string() + " again would never end");
            including.push_back(inner.lexically_normal().string());
            // Offsets add up: a file included at 2 that includes another at 3 shifts the inner
            // one's events by 5. They are appended at this point, so out may be out of time order
            // until parse() sorts it.
            parseInto(innerText, inner.string(), offset + e.time, including, out);
            // Takes the file off the chain again, so a later line may include it once more.
            including.pop_back();
            continue;
        }
        e.time += offset;
        // Left empty for events of the played file; run() then reports them under file_.
        if (including.size() > 1) e.file = file;
        out.push_back(std::move(e));
    }
}

InputScript InputScript::parse(std::string_view text, std::string file) {
    InputScript script;
    script.file_ = std::move(file);
    // The played file opens the chain, so a script that includes itself is caught, and parseInto()
    // can tell it from the included ones.
    std::vector<std::string> including{std::filesystem::path(script.file_).lexically_normal()};
    // Example of why the sort is needed: an include at 1 whose file has an event at 4 puts that
    // event at 5, ahead of the outer file's next line at 3.
    script.parseInto(text, script.file_, 0, including, script.events_);
    // Included events fall in among the others by time; equal times keep file order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

// Both lists are in time order, so their last entries are the latest. A recording's closing check
// can lie after its last event, hence the larger of the two; an empty script ends at 0.
double InputScript::endTime() const {
    double end = events_.empty() ? 0 : events_.back().time;
    return checkpoints_.empty() ? end : std::max(end, checkpoints_.back().time);
}

InputScript InputScript::load(const std::filesystem::path& file) {
    return parse(readScriptFile(file, file.string() + ": "), file.string());
}

// Defined here, where the full ControlRouter type is known, which destroying ownRouter_ needs.
InputScript::InputScript() = default;
InputScript::~InputScript() = default;
InputScript::InputScript(InputScript&&) noexcept = default;
InputScript& InputScript::operator=(InputScript&&) noexcept = default;

// For callers without a router of their own. The router is kept from call to call, since a finger
// put down in one frame may be lifted in a later one, and is replaced when the world is a
// different object.
void InputScript::apply(World& world) {
    if (!ownRouter_ || ownRouterWorld_ != &world) {
        ownRouter_ = std::make_unique<ControlRouter>(world);
        ownRouterWorld_ = &world;
    }
    apply(world, *ownRouter_);
}

void InputScript::apply(World& world, ControlRouter& router) {
    // Done on each call before the events reach the router, even when none is due.
    router.update();
    // A hair of slack: frame times summed in floating point land just short of a
    // whole number of seconds.
    const double now = world.time().unscaledTime + 1e-6;
    // Runs everything due, in order, so one call may play several events and a long frame skips
    // none. With the slack, an event at 1 runs in a frame at 0.9999999.
    while (next_ < events_.size() && events_[next_].time <= now)
        run(events_[next_++], world, router);
}

// Carries out one event. What goes wrong is logged with the event's own file and line and the
// event is given up; nothing is thrown from here for it, so the events after it still run.
void InputScript::run(const ScriptEvent& e, World& world, ControlRouter& router) const {
    Input& input = world.input();
    auto error = [&](const std::string& what) {
        Log::error((e.file.empty() ? file_ : e.file) + ":" + std::to_string(e.line) + ": " + what);
    };
    switch (e.action) {
        case Action::Stick:
            input.setJoystick(e.x, e.y);
            return;
        case Action::Down:
            input.setButton(e.name, true);
            return;
        case Action::Up:
            input.setButton(e.name, false);
            return;
        case Action::Key:
            // A key going down is offered to the panel first and reaches the game's input only if
            // the panel does not take it. A key coming up goes to the input in any case.
            if (!(e.down && router.panelKey(e.name))) input.setKey(e.name, e.down);
            return;
        case Action::Tap: {
            // A free finger is used so that a tap does not disturb those that touch lines hold
            // down. It goes down and up at the same point within one frame; a negative number
            // means none is free.
            int finger = router.freeFinger();
            if (finger < 0) return error("tap: every finger is down");
            router.fingerDown(finger, {e.x, e.y});
            router.fingerUp(finger, {e.x, e.y});
            return;
        }
        case Action::Touch:
            if (e.phase == ScriptEvent::Phase::Down)
                router.fingerDown(e.finger, {e.x, e.y});
            else if (e.phase == ScriptEvent::Phase::Move)
                router.fingerMove(e.finger, {e.x, e.y});
            else
                router.fingerUp(e.finger, {e.x, e.y});
            return;
        case Action::Pointer:
            if (e.down) {
                input.setPointer({e.x, e.y});
            } else {
                input.clearPointer();
            }
            return;
        // Unlike down, up and key lines, which set the input themselves, a hold goes through the
        // router, under the same source for its down and its up.
        case Action::Hold:
            if (e.hold == ScriptEvent::HoldKind::Button)
                router.holdButton(e.name, ControlRouter::kScript, e.down);
            else if (e.hold == ScriptEvent::HoldKind::Key)
                router.holdKey(e.name, ControlRouter::kScript, e.down);
            else
                router.control(e.name, ControlRouter::kScript, e.down);
            return;
        case Action::Steer:
            router.setDeviceStick({e.x, e.y});
            return;
        case Action::Panel:
            // The answer is dropped: unlike in a key line, a key that no panel takes is not passed
            // on as a game key.
            if (e.panel == ScriptEvent::PanelOp::Key)
                router.panelKey(e.name);
            else if (e.panel == ScriptEvent::PanelOp::Move)
                router.navigate({e.x, e.y});
            else if (e.panel == ScriptEvent::PanelOp::Press)
                router.pressFocused();
            else
                router.back();
            return;
        case Action::Release:
            router.releaseAll();
            return;
        case Action::Pause:
        case Action::Resume:
            // pause_ is a callback that may be unset; it gets true for pause and false for resume.
            if (!pause_) return error("pause and resume need the game's pause rules");
            pause_(e.action == Action::Pause);
            return;
        // These two need an object, so they share the lookup after the switch. Every other action
        // has returned by then.
        case Action::Click:
        case Action::Call:
            break;
    }
    const char* word = e.action == Action::Click ? "click" : "call";
    // Looked up when the event runs, so a path may name an object that did not exist when the
    // script was read.
    GameObject* target = world.find(e.name);
    if (!target) return error(std::string(word) + ": no shown object \"" + e.name + "\"");
    if (e.action == Action::Call) {
        // The returned text is the reason for a failure; empty means the call went through.
        if (std::string what = callOperation(*target, e.component, e.operation, e.argument);
            !what.empty())
            error("call: " + what);
        return;
    }
    bool anyButton = false;
    // Goes by index and asks for the size each time round, so the walk stays valid if a press adds
    // to the list. Every Button on the object is pressed, not just the first; removed ones are
    // passed over and do not count.
    for (size_t i = 0; i < target->components().size(); ++i)
        if (auto* b = dynamic_cast<Button*>(target->components()[i].get()); b && !b->removed()) {
            // Set before the press, so a button that refuses is reported with its own reason and
            // not as missing too.
            anyButton = true;
            if (std::string what = b->tryPress(); !what.empty())
                error("click \"" + e.name + "\": " + what);
        }
    if (!anyButton) error("click: \"" + e.name + "\" has no Button");
}

}  // namespace engine
