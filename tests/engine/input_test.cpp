/*
 * Covers the input path from scripted text to what components see in a frame. The first tests set
 * button, key and joystick state directly and check how edges live and die with beginFrame(). The
 * next group parses scripts, recordings and includes into events ordered by time, and pins the
 * error messages. The last group hooks a parsed script to the start of each world frame and checks
 * which frame an event lands in and what it triggers.
 */
#include "engine/input/input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/base64.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "support/world_fixture.h"

namespace {

using engine::InputScript;
using engine::InputScriptError;
using engine::ScriptEvent;

// ---- input state

struct Edges {
    bool held, pressed, released;
    // Lets a test compare three flags in one assertion, so a failure covers the whole combination.
    bool operator==(const Edges&) const = default;
};

Edges edges(const engine::Input& in, const char* name) {
    return {in.held(name), in.pressed(name), in.released(name)};
}

TEST(InputState, EdgesLastOneFrameAndHeldLastsUntilRelease) {
    engine::Input in;
    // beginFrame() clears the pressed and released edges but not the held state. It has to come
    // before the frame's changes, or it would wipe the edges they set.
    in.beginFrame();
    in.setButton("jumpButton", true);
    EXPECT_EQ(edges(in, "jumpButton"), (Edges{true, true, false}));
    in.beginFrame();
    in.setButton("jumpButton", true);  // still down: no second press
    EXPECT_EQ(edges(in, "jumpButton"), (Edges{true, false, false}));
    in.beginFrame();
    in.setButton("jumpButton", false);
    EXPECT_EQ(edges(in, "jumpButton"), (Edges{false, false, true}));
    in.beginFrame();
    EXPECT_EQ(edges(in, "jumpButton"), (Edges{false, false, false}));

    // A tap shorter than a frame still counts as pressed (and released) that frame.
    in.setButton("Fire3", true);
    in.setButton("Fire3", false);
    // No beginFrame() separates the two calls, so both edges remain although the button ends up.
    EXPECT_EQ(edges(in, "Fire3"), (Edges{false, true, true}));
    in.beginFrame();
    EXPECT_EQ(edges(in, "Fire3"), (Edges{false, false, false}));
}

TEST(InputState, KeysAndButtonsAreSeparateAndUnknownNamesReadUp) {
    engine::Input in;
    in.setKey("X", true);
    in.setButton("Jump", true);
    EXPECT_TRUE(in.keyPressed("X"));
    EXPECT_TRUE(in.keyHeld("X"));
    // Keys and buttons live in separate name spaces: the key X does not answer for a button called
    // X, nor the button Jump for a key.
    EXPECT_FALSE(in.held("X"));
    EXPECT_FALSE(in.keyHeld("Jump"));
    EXPECT_FALSE(in.pressed("dashButton"));
    EXPECT_FALSE(in.keyReleased("Z"));
}

TEST(InputState, JoystickIsClampedToUnitRange) {
    struct Case {
        float h, v, wantH, wantV;
    };
    // Each axis is limited on its own, so (3, -7) gives (1, -1) and is not scaled to keep its
    // direction. NaN becomes 0 and does not spoil the other axis.
    for (Case c : {Case{0.5f, -0.25f, 0.5f, -0.25f}, Case{3, -7, 1, -1}, Case{-1, 1, -1, 1},
                   Case{NAN, 0.2f, 0, 0.2f}}) {
        engine::Input in;
        in.setJoystick(c.h, c.v);
        EXPECT_EQ(in.horizontal(), c.wantH) << c.h;
        EXPECT_EQ(in.vertical(), c.wantV) << c.v;
    }
}

// ---- parsing

// What a window recording writes reads back: its start, the files it carries, the
// router's own actions and the checks.
TEST(InputScriptParse, ReadsARecordingsStartFilesActionsAndChecks) {
    std::string save;
    // Holds each byte value once, including zero and line breaks, so a codec that treated the data
    // as text would lose some of it.
    for (int b = 0; b < 256; ++b) save += static_cast<char>(b);
    // Base64 works in groups of three bytes: lengths 1 and 4 need two padding signs, 2 needs one,
    // and 0 and 3 need none.
    for (size_t n = 0; n <= 4; ++n) {  // every padding
        std::string back;
        ASSERT_TRUE(engine::decodeBase64(engine::encodeBase64(save.substr(0, n)), back));
        EXPECT_EQ(back, save.substr(0, n));
    }
    InputScript s = InputScript::parse(
        "# replay scene=Snack1 seed=42 size=2400x1080\n"
        "# file player.fun " +
            engine::encodeBase64(save) +
            "\n"
            "0.0166 touch mouse down 640 360.5\n"
            "0.5 hold control dashButton down\n"
            "0.5 steer -1 0.25\n"
            "1 panel key \"Keypad Enter\"\n"
            "1 panel move 0 -1\n"
            "1.5 release\n"
            "# check 2.0000 00ff00ff00ff00ff\n"
            "2.5 pause\n",
        "run.txt");
    ASSERT_TRUE(s.replayHeader());
    EXPECT_EQ(s.replayHeader()->scene, "Snack1");
    EXPECT_EQ(s.replayHeader()->seed, 42u);
    EXPECT_EQ(s.replayHeader()->width, 2400);
    EXPECT_EQ(s.replayHeader()->height, 1080);
    ASSERT_EQ(s.replayFiles().size(), 1u);
    EXPECT_EQ(s.replayFiles()[0].name, "player.fun");
    EXPECT_EQ(s.replayFiles()[0].bytes, save);
    const auto& e = s.events();
    // The replay, file and check lines begin with # and are kept apart from the events, so ten
    // lines give seven events.
    ASSERT_EQ(e.size(), 7u);
    using A = ScriptEvent::Action;
    EXPECT_EQ(e[0].action, A::Touch);
    // The word mouse takes the place of a finger number and maps to a constant shared with the
    // router.
    EXPECT_EQ(e[0].finger, engine::ControlRouter::kMouse);
    EXPECT_FLOAT_EQ(e[0].y, 360.5f);
    EXPECT_EQ(e[1].action, A::Hold);
    EXPECT_EQ(e[1].hold, ScriptEvent::HoldKind::Control);
    EXPECT_EQ(e[1].name, "dashButton");
    EXPECT_EQ(e[2].action, A::Steer);
    EXPECT_FLOAT_EQ(e[2].y, 0.25f);
    EXPECT_EQ(e[3].panel, ScriptEvent::PanelOp::Key);
    EXPECT_EQ(e[3].name, "Keypad Enter");
    EXPECT_EQ(e[4].panel, ScriptEvent::PanelOp::Move);
    EXPECT_EQ(e[5].action, A::Release);
    EXPECT_EQ(e[6].action, A::Pause);
    ASSERT_EQ(s.checkpoints().size(), 1u);
    EXPECT_EQ(s.checkpoints()[0].hash, 0x00ff00ff00ff00ffu);
    // Line numbers count comment lines too, so a failed check can be found in the file.
    EXPECT_EQ(s.checkpoints()[0].line, 9);
    // The end is the time of the closing pause, which is later than the check at 2.
    EXPECT_DOUBLE_EQ(s.endTime(), 2.5);
}

TEST(InputScriptParse, ReadsEveryActionWithCommentsQuotesAndBlankLines) {
    InputScript s = InputScript::parse(R"(# a demo
0     stick 1 -0.5      # right and a little down

0.5   down jumpButton
0.5   up jumpButton#no blank needed
1     key Z down
2     click "Canvas/Play Button"
2.5   call Shop shop Buy "two words # kept"
3     call Shop shop Open
3     pointer 640.5 360
4     pointer none
)",
                                       "demo.txt");
    const auto& e = s.events();
    ASSERT_EQ(e.size(), 9u);
    using A = ScriptEvent::Action;
    EXPECT_EQ(e[0].action, A::Stick);
    EXPECT_EQ(e[0].line, 2);
    EXPECT_FLOAT_EQ(e[0].x, 1);
    EXPECT_FLOAT_EQ(e[0].y, -0.5f);
    EXPECT_EQ(e[1].action, A::Down);
    EXPECT_EQ(e[1].name, "jumpButton");
    EXPECT_EQ(e[1].line, 4);
    EXPECT_EQ(e[2].action, A::Up);
    // A # ends the word even without a blank before it, while inside quotes it is kept, as the
    // argument of the first call shows.
    EXPECT_EQ(e[2].name, "jumpButton");
    EXPECT_EQ(e[3].action, A::Key);
    EXPECT_TRUE(e[3].down);
    EXPECT_EQ(e[4].action, A::Click);
    EXPECT_EQ(e[4].name, "Canvas/Play Button");
    EXPECT_EQ(e[5].action, A::Call);
    EXPECT_EQ(e[5].time, 2.5);
    EXPECT_EQ(e[5].name, "Shop");
    EXPECT_EQ(e[5].component, "shop");
    EXPECT_EQ(e[5].operation, "Buy");
    EXPECT_EQ(e[5].argument, "two words # kept");
    // A call may leave out its argument; it then reads as empty text.
    EXPECT_EQ(e[6].argument, "");
    EXPECT_EQ(e[7].action, A::Pointer);
    // For a pointer event, down tells whether there is a position: true with coordinates, false
    // for none.
    EXPECT_TRUE(e[7].down);
    EXPECT_FLOAT_EQ(e[7].x, 640.5f);
    EXPECT_FALSE(e[8].down);
    // Parsing applies nothing, so a fresh script still has its events ahead of it.
    EXPECT_FALSE(s.finished());
}

// The messages are compared whole, since they are what a script's writer sees. Rewording one in
// the parser, or adding an action to the known list, means changing this table too. The nan case
// matters because common number parsers accept that word, and NaN would defeat the comparisons
// that keep times in order.
TEST(InputScriptParse, RefusesABadLineNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"abc down x", R"(demo.txt:1: "abc" is not a time in seconds)"},
        {"nan down x", R"(demo.txt:1: "nan" is not a time in seconds)"},
        {"-1 down x", "demo.txt:1: the time -1 is before the start"},
        {"# fine\n1", "demo.txt:2: a time but no action"},
        {"1 jump",
         "demo.txt:1: unknown action \"jump\" "
         "(known: stick, down, up, key, click, call, pointer, tap, touch, hold, steer, panel, "
         "release, pause, resume, include)"},
        {"1 stick 0", "demo.txt:1: stick takes stick H V, got 1 argument"},
        {"1 stick 1.5 0", R"(demo.txt:1: "1.5" is not a number from -1 to 1)"},
        {"1 stick right 0", R"(demo.txt:1: "right" is not a number from -1 to 1)"},
        {"1 down", "demo.txt:1: down takes down NAME, got 0 arguments"},
        {"1 up a b", "demo.txt:1: up takes up NAME, got 2 arguments"},
        {"1 down \"\"", R"(demo.txt:1: down needs a name, got "")"},
        {"1 key Z sideways", R"(demo.txt:1: key takes down or up after the key, got "sideways")"},
        {"1 click", "demo.txt:1: click takes click PATH, got 0 arguments"},
        {"1 click \"Canvas/Play", "demo.txt:1: a quoted word has no closing quote"},
        {"1 call A B",
         "demo.txt:1: call takes call PATH COMPONENT OPERATION [ARGUMENT], got 2 arguments"},
        {"1 pointer left", R"(demo.txt:1: pointer takes X Y, or none, got "left")"},
        {"1 pointer 3 y", R"(demo.txt:1: "y" is not a canvas y in pixels)"},
        {"1 tap 3", "demo.txt:1: tap takes tap X Y, got 1 argument"},
        {"1 touch 11 down 3 4",
         R"(demo.txt:1: "11" is not a finger number from 0 to 10, or mouse)"},
        {"1 touch 0.5 down 3 4",
         R"(demo.txt:1: "0.5" is not a finger number from 0 to 10, or mouse)"},
        {"1 hold pedal Fire3 down",
         R"(demo.txt:1: hold takes button, key or control first, got "pedal")"},
        {"1 hold key Z pressed",
         R"(demo.txt:1: hold takes down or up after the name, got "pressed")"},
        {"1 steer 2 0", R"(demo.txt:1: "2" is not a number from -1 to 1)"},
        {"1 panel jump", R"(demo.txt:1: panel takes key, move, press or back, got "jump")"},
        {"1 panel move 1",
         "demo.txt:1: panel takes panel key K, panel move X Y, panel press or panel back"},
        {"1 release now", "demo.txt:1: release takes release, got 1 argument"},
        // A recording's comments: where it starts, the files it carries, its checks.
        {"# replay seed=3", "demo.txt:1: a replay line without scene=NAME"},
        {"# replay scene=A seed=x", R"(demo.txt:1: "seed=x" is not seed=NUMBER)"},
        {"# replay scene=A size=12x9000",
         R"(demo.txt:1: "size=12x9000" is not size=WIDTHxHEIGHT (16 to 8192 pixels))"},
        {"# replay scene=A\n# replay scene=B", "demo.txt:2: a second replay line"},
        {"# file ../player.fun AAAA",
         R"(demo.txt:1: a file line names "../player.fun", which is not a plain file name)"},
        {"# file player.fun AA=A",
         R"(demo.txt:1: a file line takes NAME BASE64, and "player.fun" is not followed by base64)"},
        {"# check 2 zz",
         R"(demo.txt:1: a check line takes TIME HASH (hexadecimal), got "# check 2 zz")"},
        {"# check 4 ab\n# check 2 cd", "demo.txt:2: the check at 2 comes before the one of line 1"},
        {"1 touch 0 lift 3 4",
         R"(demo.txt:1: touch takes down, move or up after the finger, got "lift")"},
        {"2 down a\n\n1.5 up a",
         "demo.txt:3: the time 1.5 comes before the time 2 of line 1; times must not go backwards"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::parse(c.text, "demo.txt");
            // Reached when parse() returns normally; without this line an accepted bad script
            // would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(InputScriptParse, MissingFileIsRefusedByName) {
    testsupport::TempDir dir;
    auto missing = dir.path() / "nope.txt";
    try {
        InputScript::load(missing);
        // Here the file itself is at fault, not a line in it, so the message has the path but no
        // line number.
        ADD_FAILURE() << "loaded a missing file";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(std::string(e.what()),
                  missing.string() + ": cannot be read: No such file or directory");
    }
    auto good = dir.write("demo.txt", "0 down a\n1 up a\n");
    EXPECT_EQ(InputScript::load(good).events().size(), 2u);
}

TEST(InputScriptParse, AnIncludedFilePlaysWithinItsTimesMovedOnAndSaysItsOwnLines) {
    testsupport::TempDir dir;
    // The inner times 0, 0.5 and 2 are counted from the include at 3, so they become 3, 3.5 and 5.
    // The path is taken relative to the folder of the including file.
    dir.write("stage/inner.txt", "0 stick 1 0\n0.5 down Jump\n2 up Jump\n");
    auto outer = dir.write("outer.txt",
                           "0 tap 10 10\n3 include stage/inner.txt\n3 tap 20 20\n4 tap 30 30\n");
    InputScript script = InputScript::load(outer);
    std::vector<std::pair<double, ScriptEvent::Action>> got;
    for (const ScriptEvent& e : script.events()) got.emplace_back(e.time, e.action);
    using A = ScriptEvent::Action;
    // The included events are merged with the outer ones by time, not played as a block: the outer
    // tap at 4 falls between the inner events at 3.5 and 5. At time 3 the stick comes first
    // because the include line stands before the tap.
    EXPECT_EQ(
        got,
        (std::vector<std::pair<double, A>>{
            {0, A::Tap}, {3, A::Stick}, {3, A::Tap}, {3.5, A::Down}, {4, A::Tap}, {5, A::Up}}));
    EXPECT_EQ(script.events()[1].file, (dir.path() / "stage/inner.txt").string());
    // An event of the outermost script has an empty file name; an included one carries its full
    // path.
    EXPECT_EQ(script.events()[2].file, "");

    // A bad included line names the included file; a loop of includes and a missing
    // file are refused at the include.
    auto bad = dir.write("bad.txt", "1 jump\n");
    auto self = dir.write("self.txt", "0 include loop.txt\n");
    // These two files include each other. The loop is found when loop.txt asks for self.txt again,
    // so the error names loop.txt and not the script that started it.
    dir.write("loop.txt", "0 include self.txt\n");
    struct Case {
        std::string text, says;
    } cases[] = {
        {"0 include bad.txt", bad.string() + ":1: unknown action \"jump\""},
        {"0 include self.txt", "loop.txt:1: including " + self.string() + " again would never end"},
        {"0 include none.txt",
         "demo.txt:1: " + (dir.path() / "none.txt").string() + ": cannot be read"},
        {"0 include", "demo.txt:1: include takes include FILE, got 0 arguments"},
    };
    for (const Case& c : cases) {
        try {
            // The name passed in has to lie inside the temporary folder, because the includes are
            // looked up next to it.
            InputScript::parse(c.text, (dir.path() / "demo.txt").string());
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptError& e) {
            // Searches for a part of the message, since the expected texts leave out its beginning
            // or its end.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// ---- applying to a world

// Writes what it sees of the input each frame.
class InputProbe : public engine::Component {
public:
    std::vector<std::string> seen;
    // Adds one five-character entry per frame, with a fixed place for each fact. HP--> means that
    // the button is held and was pressed this frame, and the stick points right.
    void onFrame() override {
        const engine::Input& in = world().input();
        std::string s;
        s += in.held("jumpButton") ? 'H' : '-';
        s += in.pressed("jumpButton") ? 'P' : '-';
        s += in.released("jumpButton") ? 'R' : '-';
        s += in.keyPressed("Z") ? 'Z' : '-';
        s += in.horizontal() > 0 ? '>' : '.';
        seen.push_back(s);
    }
};

// Counts and records the operations run on it.
class Counter : public engine::Component {
public:
    int hits = 0;
    std::string said;
    // The three operations differ in what they take: nothing, a number and text. That covers the
    // ways a script's argument is converted or refused.
    void Hit() { ++hits; }
    void Add(int n) { hits += n; }
    void Say(std::string s) { said += s + ";"; }
};

class InputScriptRun : public testsupport::WorldFixture {
protected:
    // The types have to be registered before a test loads a scene that names them, so this is done
    // in the constructor.
    InputScriptRun() {
        registry.add<InputProbe>("InputProbe");
        registry.add<Counter>("Counter")
            .op("Hit", &Counter::Hit)
            .op("Add", &Counter::Add)
            .op("Say", &Counter::Say);
    }
    // Parses the script, applies it at the start of each frame, then steps the world. Load the
    // scene first, because the frames run before this returns.
    void run(const char* text, int frameCount) {
        script = std::make_unique<InputScript>(InputScript::parse(text, "demo.txt"));
        // The hook reads the script member at each call, so the script must stay alive for as long
        // as the world is stepped.
        world->setFrameStartHook([this](engine::World& w) { script->apply(w); });
        frames(frameCount);
    }
    Counter& counter() { return *object("Target").getComponent<Counter>(); }
    std::unique_ptr<InputScript> script;
};

TEST_F(InputScriptRun, EventsApplyAtTheFrameTheirTimeComesAndComponentsSeeThemThatFrame) {
    loadInline(R"({"objects": [{"name": "Probe", "components": [{"type": "InputProbe"}]}]})");
    // Frames of 1/60 s: 0.05 s is the third frame.
    run(R"(0    down jumpButton
           0    stick 0.5 0
           0.05 up jumpButton
           0.05 key Z down
           0.07 down jumpButton
           0.07 up jumpButton)",
        6);
    // Frame n ends at n/60 s and takes the events due by then. The time 0.05 is reached in frame 3
    // and 0.07 in frame 5 (0.083 s), where down and up fall together and give a press without a
    // hold. The stick stays right because nothing moves it back.
    EXPECT_EQ(object("Probe").getComponent<InputProbe>()->seen,
              (std::vector<std::string>{"HP-->", "H--->", "--RZ>", "---->", "-PR->", "---->"}));
    EXPECT_TRUE(script->finished());
}

TEST_F(InputScriptRun, ScriptTimeIgnoresTheTimeScale) {
    loadInline(R"({"objects": []})");
    world->time().timeScale = 0;
    // Six frames of 1/60 s reach 0.1 s. World time stands still meanwhile, so the script has to
    // count unscaled time, which lets it act in a paused game.
    run("0.1 down jumpButton", 6);
    EXPECT_TRUE(world->input().held("jumpButton"));
}

TEST_F(InputScriptRun, ClickPressesEveryButtonOnTheObjectAndCallRunsOperations) {
    loadInline(R"({"objects": [
        {"name": "Target", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "children": [{"name": "Play Button", "components": [
            {"type": "Button", "target": "@Target", "component": "Counter", "operation": "Hit"},
            {"type": "Button", "target": "@Target", "component": "Counter", "operation": "Say",
             "argument": "go"}]}]}]})");
    run(R"(0 click "Canvas/Play Button"
           0 call Target Counter Add 5
           0 call Target Counter Say "x y")",
        1);
    // The click runs both Buttons on the object: one adds 1 hit and the other says go. The call
    // then adds 5, which makes 6. The events share time 0 and run in file order within one frame.
    EXPECT_EQ(counter().hits, 6);
    EXPECT_EQ(counter().said, "go;x y;");
    EXPECT_TRUE(errors().empty());
}

TEST_F(InputScriptRun, ClickOrCallThatCannotRunLogsOneLineAndTheScriptGoesOn) {
    loadInline(R"({"objects": [
        {"name": "Target", "components": [{"type": "Counter"}]},
        {"name": "Empty"},
        {"name": "Hidden", "shown": false, "components": [{"type": "Button"}]}]})");
    // The first eight lines each fail for a different reason and the ninth is valid. It would not
    // run if an earlier failure stopped the script.
    run(R"(0 click Nowhere
           0 click Target
           0 click Hidden
           0 call Target Missing Hit
           0 call Target Counter Jump
           0 call Target Counter Add many
           0 call Target Counter Hit 3
           0 call Empty Counter Hit
           0 call Target Counter Hit)",
        1);
    EXPECT_EQ(counter().hits, 1);  // only the last line ran
    const std::vector<std::string> want = {
        R"(demo.txt:1: click: no shown object "Nowhere")",
        R"(demo.txt:2: click: "Target" has no Button)",
        R"(demo.txt:3: click: no shown object "Hidden")",
        R"(demo.txt:4: call: no component type "Missing")",
        R"(demo.txt:5: call: Counter has no operation "Jump")",
        "demo.txt:6: call: Counter.Add: ",  // then the argument's own complaint
        "demo.txt:7: call: Counter.Hit takes no argument",
        R"(demo.txt:8: call: "Empty" has no Counter)",
    };
    std::vector<std::string> got = errors();
    // Asserted, not just expected, because the loop below indexes got by the size of want.
    ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
    // Only the beginning is compared, since the complaint about the argument many goes on after
    // the prefix listed here.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i].starts_with(want[i])) << got[i];
}

}  // namespace
