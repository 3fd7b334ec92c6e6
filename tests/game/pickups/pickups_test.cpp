// The seven pickups, as the game's templates make them: who takes each, what it adds,
// what it shows and what it leaves behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/ui/text_label.h"
#include "game/combat/DamagePopup.h"
#include "game/pickups/coinScript.h"
#include "game/state/CounterDisplay.h"
#include "game/ui/SoundCue.h"
#include "support/game_fixture.h"

namespace {

using engine::Vec3;

// Puts a pickup and a taker on the same spot and lets physics report the overlap; the taker's tag
// decides whether the pickup goes. The results are read from static registers, which outlive a
// world.
class Pickup : public testsupport::GameFixture {
protected:
    // The hub names the popup template, which the "+1" texts checked below are made from.
    void loadStage() {
        makeShippedWorld();
        loadInline(R"({"objects": [{"name": "Hub", "components": [
            {"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]}]})");
        engine::Log::clear();  // the hub's word about the missing save file
    }
    // The character's body ("Player", solid) or its collecting area ("Collect", a trigger).
    engine::GameObject& taker(const std::string& tag, Vec3 at) {
        // The tag does double duty: it says who is taking, and "Collect" also makes the area a
        // trigger. Gravity is off so that the body stays on the pickup while the steps run.
        engine::GameObject& o = world->createObject(tag + " taker");
        o.tag = tag;
        o.transform.setPosition(at);
        o.addComponent<engine::Body>().setGravityScale(0);
        o.addComponent<engine::BoxArea>().setTrigger(tag == "Collect");
        return o;
    }
    std::vector<game::DamagePopup*> popups() { return shownComponents<game::DamagePopup>(); }
};

TEST_F(Pickup, EachPickupAddsToItsRegisterShowsItsTextAndGoes) {
    // A register that stands at 0 after a "+1" began at -1, which is why `after` is 0 for some
    // pickups and 1 for others.
    struct Case {
        const char* pickup;  // template
        const char* tag;     // the one that takes it; the other never does
        int* reg;
        int after;         // the register after one pickup, from its default
        const char* text;  // nullptr: no popup
        engine::Color color;
        const char* burst;  // nullptr: no effect
    } cases[] = {
        {"Pickup_Coin",
         "Collect",
         &game::ScoreCoins::CoinsAmount,
         1,
         "+1",
         {1, 179 / 255.0f, 0, 1},
         "PickupBurst_Coin"},
        {"Pickup_Omz",
         "Collect",
         &game::OmzAmount::OMZAmount,
         0,
         "+1",
         {0, 219 / 255.0f, 1, 1},
         "PickupBurst_Omz"},
        {"Pickup_Actichment",
         "Player",
         &game::Actichment::ActichmentAmount,
         0,
         "+1",
         {243 / 255.0f, 145 / 255.0f, 0, 1},
         "PickupBurst_Actichment"},
        {"Pickup_Key", "Collect", &game::key::KeyAmount, 1, "+1", {1, 179 / 255.0f, 0, 1}, nullptr},
        {"Pickup_LegendryBook",
         "Collect",
         &game::LegendryBook::LegendryBookAmount,
         0,
         "+1",
         {1, 250 / 255.0f, 180 / 255.0f, 1},
         nullptr},
        {"Pickup_RaraBook",
         "Collect",
         &game::RaraBook::RaraBookAmount,
         0,
         "+1",
         {103 / 255.0f, 44 / 255.0f, 31 / 255.0f, 1},
         nullptr},
        // The hub has set the stage's pets to 0.
        {"Pickup_Pet",
         "Collect",
         &game::petsCollect::PetsAmount,
         1,
         nullptr,
         {},
         "PickupBurst_Pet"},
    };
    for (const auto& c : cases) {
        // Has to come before loadStage(): the registers are static and keep the last case's sums,
        // and the hub then sets the pets to 0 on top of the defaults.
        game::resetClassValues();
        loadStage();
        // Read only now, because loading the stage can itself change a register, as it does for
        // the pets.
        const int before = *c.reg;
        const Vec3 at{2, 1, 0};
        ASSERT_NE(world->spawn(c.pickup, at), nullptr) << c.pickup;
        const std::string other = std::string(c.tag) == "Collect" ? "Player" : "Collect";
        // Gets the same place and the same 0.1 s as the right taker later, so only the tag can
        // make the difference.
        engine::GameObject& wrong = taker(other, at);
        seconds(0.1);
        EXPECT_EQ(*c.reg, before) << c.pickup << " taken by " << other;
        EXPECT_EQ(count(c.pickup), 1) << c.pickup << " taken by " << other;
        // Removed so that whatever happens next is the work of the right takers alone.
        world->remove(wrong);

        // Two takers at once: the first overlap takes it, once.
        taker(c.tag, at);
        taker(c.tag, at);
        seconds(0.1);
        // If both takers counted, the coins would stand at 2 here instead of 1.
        EXPECT_EQ(*c.reg, c.after) << c.pickup;
        EXPECT_EQ(count(c.pickup), 0) << c.pickup;
        // Jewels ring: actichments and books.
        const bool jewel = c.reg == &game::Actichment::ActichmentAmount ||
                           c.reg == &game::LegendryBook::LegendryBookAmount ||
                           c.reg == &game::RaraBook::RaraBookAmount;
        // Checked in both directions: a jewel must set the flag, and any other pickup must leave
        // it false, as the reset at the top of the loop put it.
        EXPECT_EQ(game::jwelSound::Isdo, jewel) << c.pickup;
        auto shown = popups();
        // Asserted so that shown[0] below exists whenever a text is expected.
        ASSERT_EQ(shown.size(), c.text ? 1u : 0u) << c.pickup;
        if (c.text) {
            EXPECT_EQ(shown[0]->textMesh->text, c.text) << c.pickup;
            EXPECT_EQ(shown[0]->textMesh->color, c.color) << c.pickup;
            // The margin allows for some sideways offset of the text; the height is not checked.
            EXPECT_NEAR(shown[0]->transform().position().x, at.x, 0.2) << c.pickup;
        }
        if (c.burst) {
            ASSERT_EQ(count(c.burst), 1) << c.pickup;
            EXPECT_EQ(object(c.burst).transform.position(), at) << c.pickup;
        }
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors().empty()) << c.pickup << ": " << errors().front();
    }
}

TEST_F(Pickup, ACoinAddsItsAmount) {
    loadStage();
    // Starts from 40 to tell adding from overwriting: the sum must be 40 + 5 = 45, while the popup
    // shows only the 5.
    game::ScoreCoins::CoinsAmount = 40;
    // The amount is changed before any step runs, so the coin already has it when the overlap is
    // found.
    world->spawn("Pickup_Coin", {0, 0, 0})->getComponent<game::coinScript>()->Amount = 5;
    taker("Collect", {0, 0, 0});
    seconds(0.1);
    EXPECT_EQ(game::ScoreCoins::CoinsAmount, 45);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->textMesh->text, "+5");
}

}  // namespace
