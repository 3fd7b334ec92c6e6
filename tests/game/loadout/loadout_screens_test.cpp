// The loadout screens and what the stages make of them, played through the shipped
// scenes: presses are taps at a button's point on the canvas, the stages are the
// shipped ones with their shipped character and card objects.
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/services/services.h"
#include "engine/ui/control_router.h"
#include "engine/ui/image.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text_label.h"
#include "engine/ui/widget.h"
#include "game/bosses/BossDamgad.h"
#include "game/combat/EnemyDamaged.h"
#include "game/combat/shootProj.h"
#include "game/combat/wepn.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/cardPopup.h"
#include "game/loadout/charEquip.h"
#include "game/loadout/characterChoose.h"
#include "game/player/AnimationScript.h"
#include "game/state/PlayerState.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::cardChoose;
using game::characterChoose;
using game::ShotChoose;
using game::wepn;

// Keeps one world for a whole test, so a choice made on a screen reaches a later stage the way it
// does in play: through static values and the save file. open() changes scenes, and tap() presses
// by way of an input script that the frame hook feeds to the router.
class Loadout : public testsupport::GameFixture {
protected:
    // Opens a shipped scene (the first call makes the world), and lets it run past the
    // screens' 0.2 s re-check.
    void open(const std::string& scene, double run = 0.3) {
        // Only the first open() builds the world, the router and the hook; later calls just change
        // the scene, so the hook is not installed anew.
        if (!world) {
            makeShippedWorld();
            world->services().setScreenSize(1280, 720);
            router = std::make_unique<engine::ControlRouter>(*world);
            // The hook looks at `script` anew on each frame, so tap() only has to replace the
            // pointer, and frames without a script get no input.
            world->setFrameStartHook([this](engine::World& w) {
                if (script) script->apply(w, *router);
            });
        }
        // Drops the last tap before the scene changes, so that it cannot be applied again in the
        // new one.
        script.reset();
        // A failed assertion here returns from open() only; the calling test goes on and fails at
        // its own checks.
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
        seconds(run);
    }
    // A finger's tap on the middle of the object's widget (a button, or its label).
    void tap(const std::string& path) {
        // The point is the rectangle's centre: a widget at 100, 40 that is 60 wide and 20 high is
        // tapped at 130, 50. The widget must exist in the current scene.
        engine::Rect r = object(path).getComponent<engine::Widget>()->canvasRect();
        script = std::make_unique<engine::InputScript>(engine::InputScript::parse(
            "0 tap " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2),
            "test"));
        // A script acts only while frames run, so they are run here and callers can check the
        // result straight away.
        frames(2);
    }
    // Relies on find() passing over hidden objects. A path that does not exist gives false as
    // well, so a misspelt path looks the same as a hidden object.
    bool shown(const std::string& path) {
        engine::GameObject* o = world->find(path);
        return o != nullptr;
    }
    // Which of these objects are shown, as a string of 1 and 0, for compact expectations.
    std::string shownOf(const std::string& prefix, const std::vector<std::string>& names,
                        const std::string& suffix = "") {
        // The digits follow the order of `names`: for Big, Fall and OX with only Fall shown the
        // result is "010".
        std::string out;
        for (const auto& n : names) out += shown(prefix + n + suffix) ? '1' : '0';
        return out;
    }
    bool saved() const { return fs::exists(savePath()); }
    // Forget the file, so that the next save shows by its coming back.
    void forgetSave() { fs::remove(savePath()); }
    std::optional<game::playerData> savedData() { return game::saveSystem::LoadData(); }

    // Built together with the world in open(), so tap() has no effect before the first scene is
    // open.
    std::unique_ptr<engine::ControlRouter> router;
    std::unique_ptr<engine::InputScript> script;
};

// The order matters, since tests name a shot by its index: 0 is Base, 4 is lighting and 6 is Nova.
// The spelling matters too, because the names become parts of object paths and of template names.
const std::vector<std::string> kShots = {"Base",      "BlackHole", "Forzen", "Ice",    "lighting",
                                         "LightingT", "Nova",      "Nuke",   "Plasma", "Proton",
                                         "Rocke",     "Sniper",    "Soul",   "Spike"};
const std::vector<std::string> kCharacters = {"Base", "Banda", "Black", "Holmes", "Roi"};

// The expected string for a single marker: only(1, 3) is "010". The index must be less than the
// count, as the write is not checked.
std::string only(size_t index, size_t count) {
    std::string s(count, '0');
    s[index] = '1';
    return s;
}

// Both screens must behave alike: nothing is marked until the re-check at 0.2 s, which then marks
// Base and writes the save.
TEST_F(Loadout, TheFirstRunMarksOnlyBaseAndSavesOnce) {
    for (const char* scene : {"Shots", "Characters"}) {
        SCOPED_TRACE(scene);
        const bool shots = std::string(scene) == "Shots";
        const auto& names = shots ? kShots : kCharacters;
        const std::string prefix = shots ? "Canvas/Shot_" : "Canvas/Char_";
        forgetSave();
        // Stops at 0.1 s, before the re-check; the further 0.15 s below carries the clock to 0.25
        // s, just past it.
        open(scene, 0.1);
        EXPECT_EQ(shownOf(prefix, names, "/Equipped"), std::string(names.size(), '0'));
        EXPECT_FALSE(saved());
        seconds(0.15);
        EXPECT_EQ(shownOf(prefix, names, "/Equipped"), only(0, names.size()));
        EXPECT_TRUE(saved());
        // With the file gone, a re-check that saved every time would bring it back within the next
        // second, which spans several periods of 0.2 s.
        forgetSave();
        seconds(1);
        EXPECT_FALSE(saved()) << "saved again";
    }
}

TEST_F(Loadout, ALockedShotChangesNothingAndSavesNothing) {
    open("Shots");
    // The first-run save has already happened inside open(), so the file has to go before its
    // absence can say anything about the tap.
    forgetSave();
    tap("Canvas/Shot_Nova");
    // The choice is held twice: shotName decides what is fired, and IsEquiped is what the save
    // file stores. A refused press must leave both alone.
    EXPECT_EQ(wepn::shotName, "Base");
    EXPECT_EQ(ShotChoose::IsEquiped, "Base");
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), only(0, 14));
    EXPECT_TRUE(shown("Canvas/Shot_Nova/Lock"));
    EXPECT_FALSE(saved());
}

TEST_F(Loadout, AnUnlockedShotIsEquippedSavedAndFiredInTheNextStage) {
    ShotChoose::IsUnlockNova = true;  // as a loot box does
    open("Shots");
    EXPECT_FALSE(shown("Canvas/Shot_Nova/Lock"));
    // The flags count one by one: freeing Nova leaves the other locks in place.
    EXPECT_TRUE(shown("Canvas/Shot_Plasma/Lock"));
    forgetSave();
    tap("Canvas/Shot_Nova/Name");  // the label is part of the button
    EXPECT_EQ(wepn::shotName, "Nova");
    EXPECT_EQ(ShotChoose::IsEquiped, "Nova");
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), only(6, 14));
    // Asserted first, because the next line dereferences the loaded data.
    ASSERT_TRUE(savedData());
    EXPECT_EQ(savedData()->IsEquiped, "Nova");

    // The same button again: the same marker, saved again.
    forgetSave();
    tap("Canvas/Shot_Nova");
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), only(6, 14));
    EXPECT_TRUE(saved());

    // Nothing is passed to the stage by hand; shotName is static and outlives the change of scene.
    open("CombatArena");
    tap("Canvas/FireButton");
    EXPECT_TRUE(world->find("Shot_Nova"));
}

TEST_F(Loadout, ASavedShotWhoseFlagIsFalseIsNotEquippedAgain) {
    // A save file that says "Nova" is equipped while Nova is locked.
    ShotChoose::IsEquiped = "Nova";
    // Opened only to have a PlayerState to save with, and left at 0.1 s so that the screen's
    // re-check has not yet acted on the value set above.
    open("Shots", 0.1);
    game::PlayerState::ps->saveShot();
    // Put back to the default, so that the "Nova" found below can only have come from the file.
    ShotChoose::IsEquiped = "Base";

    open("Shots");
    EXPECT_EQ(ShotChoose::IsEquiped, "Nova");  // loaded as it stands
    EXPECT_EQ(wepn::shotName, "Base");
    // No marker at all, not even the one for Base: a refused saved shot is not replaced by
    // another.
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), std::string(14, '0'));
}

TEST_F(Loadout, ShotNamesMatchExactlyCaseIncluded) {
    ShotChoose::IsUnlocklighting = true;
    open("Shots");
    // The two names differ in more than case, yet share their first letters when case is ignored,
    // so a loose comparison could confuse them.
    tap("Canvas/Shot_LightingT");  // locked: another shot than "lighting"
    EXPECT_EQ(wepn::shotName, "Base");
    tap("Canvas/Shot_lighting");
    EXPECT_EQ(wepn::shotName, "lighting");
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), only(4, 14));

    // "Lighting" is no shot name: the screen keeps what the scene shows, saves nothing.
    ShotChoose::IsEquiped = "Lighting";
    // Must come before open(): a save left by the tap above would be loaded and would overwrite
    // "Lighting".
    forgetSave();
    open("Shots");
    // This is still the shot from the earlier tap; an unknown name does not reset it to Base.
    EXPECT_EQ(wepn::shotName, "lighting");
    EXPECT_EQ(shownOf("Canvas/Shot_", kShots, "/Equipped"), std::string(14, '0'));
    EXPECT_FALSE(saved());
}

// What the screen says of each shot is what the shot does.
TEST_F(Loadout, EachShotShowsItsOwnSpeed) {
    open("Shots");
    for (const auto& name : kShots) {
        // The speed is read straight after spawning, before a frame can run, so it is the
        // template's own value.
        engine::GameObject* shot = world->spawn("Shot_" + name, {0, 0, 0});
        ASSERT_TRUE(shot) << name;
        // The cast cuts off any fraction, so a speed of 12.5 would have to be shown as "speed 12".
        const auto speed = static_cast<int>(shot->getComponent<game::shootProj>()->speed);
        EXPECT_EQ(object("Canvas/Shot_" + name + "/Speed").getComponent<engine::TextLabel>()->text,
                  "speed " + std::to_string(speed));
    }
}

// Follows the choice the whole way: the press sets CharName and writes the save, each stage shows
// exactly one body, and the animation takes over that body's renderer. Base comes last, so it has
// to replace a body that was chosen before it.
TEST_F(Loadout, AWonAndPressedCharacterShowsItsBodyInTheNextStage) {
    struct Case {
        const char* character;
        bool* unlock;
        const char* body;  // the body the stage shows
        const char* sprite;
    } cases[] = {{"Roi", &characterChoose::IsUnlockRoi, "undead", "body_undead"},
                 {"Holmes", &characterChoose::IsUnlockHolmes, "idol", "body_idol"},
                 {"Banda", &characterChoose::IsUnlockbanda, "farmer", "body_farmer"},
                 {"Black", &characterChoose::IsUnlockBlack, "hitman", "body_hitman"},
                 {"Base", nullptr, "Base", "player"}};
    // This order fixes the digits compared below: "undead" is expected as "00001" and "Base" as
    // "10000".
    const std::vector<std::string> bodies = {"Base", "farmer", "hitman", "idol", "undead"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        open("Characters");
        // Set after the screen has opened, so the press must read the flag as it stands then and
        // not as it stood at the start of the scene.
        if (c.unlock) *c.unlock = true;  // won in a loot box on the way
        tap(std::string("Canvas/Char_") + c.character);
        EXPECT_EQ(game::charEquip::CharName, c.character);
        ASSERT_TRUE(savedData());
        EXPECT_EQ(savedData()->IsEquipedChar, c.character);
        for (const char* stage : {"Snack1", "CombatArena"}) {
            open(stage);
            std::string expected;
            for (const auto& b : bodies) expected += b == c.body ? '1' : '0';
            EXPECT_EQ(shownOf("Player/Visual/", bodies), expected) << stage;
            // The animation drives the body that is shown.
            auto* anim = object("Player/Visual").getComponent<game::AnimationScript>();
            // Asserted because the next line reads the sprite through this reference.
            ASSERT_TRUE(anim->sr.get());
            EXPECT_EQ(anim->sr->sprite, c.sprite);
        }
    }
}

// As with the shots, a refused press must leave both the value that is saved and the one the
// stages read.
TEST_F(Loadout, ALockedCharacterChangesNothing) {
    open("Characters");
    forgetSave();
    tap("Canvas/Char_Holmes");
    EXPECT_EQ(characterChoose::IsEquipedChar, "Base");
    EXPECT_EQ(game::charEquip::CharName, "Base");
    EXPECT_FALSE(saved());
}

TEST_F(Loadout, ANewProcessShowsTheBaseBodyUntilTheCharacterScreenIsOpened) {
    // Saved by an earlier run: Roi won and equipped. This run starts with CharName
    // at its default.
    characterChoose::IsUnlockRoi = true;
    characterChoose::IsEquipedChar = "Roi";
    // Runs past the re-check, which writes Roi and his flag to the save file; the second visit to
    // this screen depends on that file.
    open("Characters");
    // These three lines put the static values back as a fresh process has them, so only the file
    // still knows of Roi.
    game::charEquip::CharName = "Base";
    characterChoose::IsUnlockRoi = false;
    characterChoose::IsEquipedChar = "Base";

    // The stage goes by CharName alone, so the saved choice has no effect here yet.
    open("Snack1");
    EXPECT_TRUE(shown("Player/Visual/Base"));
    EXPECT_FALSE(shown("Player/Visual/undead"));

    open("Characters");  // loads the save and re-applies it
    open("Snack1");
    EXPECT_FALSE(shown("Player/Visual/Base"));
    EXPECT_TRUE(shown("Player/Visual/undead"));
}

TEST_F(Loadout, AFourthCardIsRefusedUntilOneIsUnequipped) {
    // Unlocks all four cards through pointers to their static flags, so that the limit, and not a
    // lock, is what refuses the fourth.
    for (bool* b : {&cardChoose::IsUnlockBig, &cardChoose::IsUnlockFall, &cardChoose::IsUnlockOX,
                    &cardChoose::IsUnlockSense})
        *b = true;
    open("Cards");
    tap("Canvas/Card_Big");
    tap("Canvas/Card_Fall");
    tap("Canvas/Card_OX");
    // Three is the limit, and the count must stay there when the fourth is refused.
    EXPECT_EQ(cardChoose::NoOfEquipedCard, 3);
    forgetSave();
    tap("Canvas/Card_Sense");
    EXPECT_FALSE(cardChoose::IsPressdSense);
    EXPECT_FALSE(shown("Canvas/Card_Sense/Equipped"));
    EXPECT_EQ(cardChoose::NoOfEquipedCard, 3);
    EXPECT_FALSE(saved());

    // Takes the count from 3 to 2, which makes room for Sense; that press brings it back to 3.
    tap("Canvas/Card_Fall");
    EXPECT_FALSE(cardChoose::IsPressdFall);
    EXPECT_FALSE(shown("Canvas/Card_Fall/Equipped"));
    EXPECT_TRUE(saved());
    tap("Canvas/Card_Sense");
    EXPECT_TRUE(cardChoose::IsPressdSense);
    EXPECT_TRUE(shown("Canvas/Card_Sense/Equipped"));
    EXPECT_EQ(cardChoose::NoOfEquipedCard, 3);

    // The screen opened again shows the three equipped.
    open("Cards");
    // Big, OX and Sense are marked, and the 0 in second place is Fall.
    EXPECT_EQ(shownOf("Canvas/Card_", {"Big", "Fall", "OX", "Sense"}, "/Equipped"), "1011");
}

TEST_F(Loadout, ALockedCardCanBeUnequippedButNotEquipped) {
    cardChoose::IsPressdFall = true;  // from a save file, while Fall is locked
    // The count is kept apart from the flags, so it has to be set along with the flag: unequipping
    // takes one off, here from 1 to 0.
    cardChoose::NoOfEquipedCard = 1;
    open("Cards");
    EXPECT_TRUE(shown("Canvas/Card_Fall/Equipped"));
    forgetSave();
    tap("Canvas/Card_Fall");
    EXPECT_FALSE(cardChoose::IsPressdFall);
    EXPECT_EQ(cardChoose::NoOfEquipedCard, 0);
    EXPECT_TRUE(saved());
    // Removed again, because unequipping has just saved; the second tap meets the lock and must
    // not save.
    forgetSave();
    tap("Canvas/Card_Fall");
    EXPECT_FALSE(cardChoose::IsPressdFall);
    EXPECT_FALSE(saved());
}

// A copy of the four running sums, so that enemies and bosses can be checked in the same way.
struct Modifiers {
    float dmg, critDmg;
    int critRate, dodge;
};
// Reads the static sums at the moment of the call; later stages do not change a result already
// returned.
Modifiers enemyModifiers() {
    using E = game::EnemyDamaged;
    return {E::DmgCard, E::critDmg, E::CritRate, E::Dodge};
}
// Bosses keep sums of their own under the same names, so a card has to be added to both.
Modifiers bossModifiers() {
    using B = game::BossDamgad;
    return {B::DmgCard, B::critDmg, B::CritRate, B::Dodge};
}

TEST_F(Loadout, WithoutCardsTheModifiersStayZero) {
    // Snack1 comes twice, so that coming back to a stage is covered as well as a first visit.
    for (const char* stage : {"Snack1", "CombatArena", "Snack1"}) open(stage);
    for (const Modifiers& m : {enemyModifiers(), bossModifiers()}) {
        EXPECT_EQ(m.dmg, 0);
        EXPECT_EQ(m.critDmg, 0);
        EXPECT_EQ(m.critRate, 0);
        EXPECT_EQ(m.dodge, 0);
    }
    EXPECT_FALSE(shown("StageLoadout/big"));
}

TEST_F(Loadout, EachStageWithACardAddsItsBonusAgainAndNothingTakesItBack) {
    cardChoose::IsUnlockBig = true;
    open("Cards");
    tap("Canvas/Card_Big");
    open("Snack1");
    EXPECT_TRUE(shown("StageLoadout/big"));
    // The bonus is measured here and not written as a number, so the test holds whatever the card
    // gives. If it gave 5, the sums would read 5, 10 and again 10.
    const float once = enemyModifiers().dmg;
    EXPECT_GT(once, 0);
    EXPECT_GT(bossModifiers().dmg, 0);
    open("CombatArena");
    EXPECT_FLOAT_EQ(enemyModifiers().dmg, 2 * once);

    open("Cards");
    tap("Canvas/Card_Big");  // unequipped
    open("Snack1");
    EXPECT_FALSE(shown("StageLoadout/big"));
    // Still twice the bonus: without the card this stage adds nothing, but the earlier sums stay.
    EXPECT_FLOAT_EQ(enemyModifiers().dmg, 2 * once);
}

// A stage whose hub loads the loadout shows the saved cards, whichever comes first in
// the file.
TEST_F(Loadout, AStageThatLoadsTheSaveShowsTheSavedCards) {
    cardChoose::IsPressdBig = true;
    cardChoose::NoOfEquipedCard = 1;
    // Gives the test a PlayerState to save with, and stops before the screen's re-check at 0.2 s.
    open("Shots", 0.1);
    game::PlayerState::ps->saveCards();
    // Cleared after saving, so the card can be shown only if the stage reads the file.
    cardChoose::IsPressdBig = false;
    cardChoose::NoOfEquipedCard = 0;

    // The loadout stands before the hub that loads the save, so it must not settle what to show
    // before the hub has had its turn.
    loadInline(R"({"objects": [
        {"name": "Loadout", "components": [{"type": "CardEquiped", "big": "@Loadout/big"}],
         "children": [{"name": "big", "shown": false}]},
        {"name": "Hub", "components": [{"type": "PlayerState", "LoadShots": true}]}]})");
    frames(1);
    EXPECT_TRUE(shown("Loadout/big"));
}

// However many stages start, the sums stay in range and a hit's damage fits an int.
TEST_F(Loadout, CardSumsSaturateSoThatDamageNeverOverflows) {
    makeGameWorld();
    // The enemy and the shot have no position, so they overlap from the start, and without gravity
    // the shot stays there. No input is needed for the hit.
    const std::string stage = R"({"objects": [
        {"name": "Card", "components": [
            {"type": "CardAbility", "ApplyDmg": true, "Dmg": 400, "ApplyCritRate": true,
             "CritRate": 1500000000, "ApplyCritDmg": true, "critDmg": 400,
             "ApplyDodge": true, "Dodge": -1500000000},
            {"type": "Card_Ability_Bosses", "ApplyDmg": true, "Dmg": -400}]},
        {"name": "Enemy", "tag": "danger", "components": [
            {"type": "BoxArea", "size": [1, 1]}, {"type": "EnemyDamaged", "Health": 2000000000}]},
        {"name": "Shot", "tag": "Shot", "components": [
            {"type": "Body", "gravityScale": 0}, {"type": "CircleArea", "radius": 0.1,
             "isTrigger": true}]}]})";
    // Four loads add 4 * 400 = 1600, which is held at 1000. The rates would reach 6000000000, far
    // outside an int, and already pass its range on the second load.
    for (int i = 0; i < 4; ++i) loadGameScene(stage), frames(2);
    const Modifiers e = enemyModifiers();
    EXPECT_EQ(e.dmg, 1000);
    EXPECT_EQ(e.critDmg, 1000);
    EXPECT_EQ(e.critRate, std::numeric_limits<int>::max());
    EXPECT_EQ(e.dodge, std::numeric_limits<int>::min());
    EXPECT_EQ(bossModifiers().dmg, -1000);

    // The last stage's shot met its enemy: a critical hit at the bound.
    auto* enemy = object("Enemy").getComponent<game::EnemyDamaged>();
    // This enemy was made by the last load with its full Health, so only hits from that stage
    // count against it.
    EXPECT_TRUE(enemy->isCritical);
    // Damage that wrapped round would be negative here, and Health would then have risen instead
    // of falling.
    EXPECT_GT(enemy->damageAmount, 0);
    EXPECT_LT(enemy->Health, 2000000000);
    EXPECT_GT(enemy->Health, 0);
}

TEST_F(Loadout, ACardsInformationShowsItsStarsAndWords) {
    open("Cards");
    tap("Canvas/Card_Big/Info");
    ASSERT_TRUE(shown("Canvas/CardInfo"));
    EXPECT_EQ(object("Canvas/CardInfo/Name").getComponent<engine::TextLabel>()->text, "Big");
    EXPECT_FALSE(
        object("Canvas/CardInfo/Description").getComponent<engine::TextLabel>()->text.empty());
    EXPECT_EQ(object("Canvas/CardInfo/Picture").getComponent<engine::Image>()->sprite, "card_Big");
    // One character per image from Star0 to Star4, so three full stars followed by two others read
    // "***..".
    std::string stars;
    for (int i = 0; i < 5; ++i)
        stars += object("Canvas/CardInfo/Stars/Star" + std::to_string(i))
                             .getComponent<engine::Image>()
                             ->sprite == "star_full"
                     ? '*'
                     : '.';
    EXPECT_EQ(stars, "***..");
    EXPECT_FALSE(cardChoose::IsPressdBig) << "the information button is not the card's";
    // The tap lands on the label, which lies inside the Close button and must press it.
    tap("Canvas/CardInfo/Close/Label");
    EXPECT_FALSE(shown("Canvas/CardInfo"));
}

// Seven stars are asked for and only two images exist, so the filling has to stop at the end of
// the list.
TEST_F(Loadout, MoreStarsThanImagesFillThemAll) {
    makeGameWorld();
    loadGameScene(R"({"objects": [
        {"name": "Popup", "shown": false},
        {"name": "A", "components": [{"type": "Image"}]},
        {"name": "B", "components": [{"type": "Image"}]},
        {"name": "Info", "components": [{"type": "cardPopup", "stars": ["@A", "@B"],
            "star": "star_full", "starEmpty": "star_empty", "noOfStar": 7,
            "CardInformation": "@Popup"}]}]})");
    frames(1);
    // Called directly, since this small scene has no button to tap.
    world->find("Info")->getComponent<game::cardPopup>()->Card();
    // The popup starts hidden, and find() passes over hidden objects, so finding it means that
    // Card() has shown it.
    EXPECT_TRUE(world->find("Popup"));
    for (const char* star : {"A", "B"})
        EXPECT_EQ(object(star).getComponent<engine::Image>()->sprite, "star_full");
}

}  // namespace
