/*
 * Gathers the game's process-wide values into one table, so that they can be reset together or
 * read by name. addRegisters lists the values flagged as registers and addOtherValues the rest;
 * classValues() runs both on its first call and keeps the result for the life of the process.
 * resetClassValues() walks the whole table, while dumpRegisters() reads the flagged entries alone.
 * A new static that has to go back to its start value with the others needs an entry in one of the
 * two lists.
 */
#include "game/class_values.h"

#include "game/bosses/BossDamgad.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/EnemyDamaged.h"
#include "game/combat/HitCounter.h"
#include "game/combat/health.h"
#include "game/combat/wepn.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/charEquip.h"
#include "game/loadout/characterChoose.h"
#include "game/player/Movement.h"
#include "game/shop/AdController.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/LevelUp.h"
#include "game/stages/SnacksStage.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/ui/GameSettings.h"
#include "game/ui/SoundCue.h"

namespace game {

namespace {

// The order of these calls is the order of the keys in the register dump, and the strings are the
// keys themselves, so moving or renaming an entry changes that output.
void addRegisters(ClassValueTable& t) {
    // auto& lets one helper take values of different types and hands on the variable itself, not a
    // copy. The final true marks the entry as a register.
    auto reg = [&t](const char* name, auto& value) { t.add(name, value, true); };
    reg("ScoreCoins.CoinsAmount", ScoreCoins::CoinsAmount);
    reg("OmzAmount.OMZAmount", OmzAmount::OMZAmount);
    reg("UniqueKey.UniqueKeyAmount", UniqueKey::UniqueKeyAmount);
    reg("UniqueStar.UniqueStarAmount", UniqueStar::UniqueStarAmount);
    reg("Actichment.ActichmentAmount", Actichment::ActichmentAmount);
    reg("LegendryBook.LegendryBookAmount", LegendryBook::LegendryBookAmount);
    reg("RaraBook.RaraBookAmount", RaraBook::RaraBookAmount);
    reg("BossTicket.BossTicketAmount", BossTicket::BossTicketAmount);
    reg("key.KeyAmount", key::KeyAmount);
    reg("petsCollect.PetsAmount", petsCollect::PetsAmount);
    // The level, the experience and the threshold are three separate entries, reset together with
    // the table.
    reg("LevelUp.level", LevelUp::level);
    reg("LevelUp.experience", LevelUp::experience);
    reg("LevelUp.experienceNeededToLevelUp", LevelUp::experienceNeededToLevelUp);
    reg("Timer.timeLeft", Timer::timeLeft);
    reg("HitCounter.hitCount", HitCounter::hitCount);
    reg("SnacksStage.SnackFinsh", SnacksStage::SnackFinsh);
    reg("ColosseumStage.ColosseumFinsh", ColosseumStage::ColosseumFinsh);
    reg("BossStage.BossFinsh", BossStage::BossFinsh);
    using C = Collect_reward_Claim;
    // One entry for each of thirteen reward members, in rising order of the number in the name.
    reg("Collect_reward_Claim.X10", C::X10);
    reg("Collect_reward_Claim.X30", C::X30);
    reg("Collect_reward_Claim.X50", C::X50);
    reg("Collect_reward_Claim.X100", C::X100);
    reg("Collect_reward_Claim.X150", C::X150);
    reg("Collect_reward_Claim.X200", C::X200);
    reg("Collect_reward_Claim.X300", C::X300);
    reg("Collect_reward_Claim.X400", C::X400);
    reg("Collect_reward_Claim.X500", C::X500);
    reg("Collect_reward_Claim.X1000", C::X1000);
    reg("Collect_reward_Claim.X2000", C::X2000);
    reg("Collect_reward_Claim.X5000", C::X5000);
    reg("Collect_reward_Claim.X10000", C::X10000);
    using S = ShotChoose;
    // Thirteen unlock entries, followed by the one that records what is equipped.
    reg("ShotChoose.IsUnlockBlackHole", S::IsUnlockBlackHole);
    reg("ShotChoose.IsUnlockForzen", S::IsUnlockForzen);
    reg("ShotChoose.IsUnlocklighting", S::IsUnlocklighting);
    reg("ShotChoose.IsUnlockLightingT", S::IsUnlockLightingT);
    reg("ShotChoose.IsUnlockNova", S::IsUnlockNova);
    reg("ShotChoose.IsUnlockNuke", S::IsUnlockNuke);
    reg("ShotChoose.IsUnlockPlasma", S::IsUnlockPlasma);
    reg("ShotChoose.IsUnlockProton", S::IsUnlockProton);
    reg("ShotChoose.IsUnlockRocke", S::IsUnlockRocke);
    reg("ShotChoose.IsUnlockSniper", S::IsUnlockSniper);
    reg("ShotChoose.IsUnlockSoul", S::IsUnlockSoul);
    reg("ShotChoose.IsUnlockSpike", S::IsUnlockSpike);
    reg("ShotChoose.IsUnlockIce", S::IsUnlockIce);
    reg("ShotChoose.IsEquiped", S::IsEquiped);
    // Belongs to another class but is kept beside the shot choices; charEquip.CharName follows the
    // character choices in the same way.
    reg("wepn.shotName", wepn::shotName);
    reg("characterChoose.IsUnlockbanda", characterChoose::IsUnlockbanda);
    reg("characterChoose.IsUnlockBlack", characterChoose::IsUnlockBlack);
    reg("characterChoose.IsUnlockHolmes", characterChoose::IsUnlockHolmes);
    reg("characterChoose.IsUnlockRoi", characterChoose::IsUnlockRoi);
    reg("characterChoose.IsEquipedChar", characterChoose::IsEquipedChar);
    reg("charEquip.CharName", charEquip::CharName);
    using K = cardChoose;
    // Ten unlock entries, then ten IsPressd entries for the same cards in the same order, then the
    // count. A new card needs a line in both groups.
    reg("cardChoose.IsUnlockBig", K::IsUnlockBig);
    reg("cardChoose.IsUnlockFall", K::IsUnlockFall);
    reg("cardChoose.IsUnlockMrlucky", K::IsUnlockMrlucky);
    reg("cardChoose.IsUnlockOX", K::IsUnlockOX);
    reg("cardChoose.IsUnlockProtein", K::IsUnlockProtein);
    reg("cardChoose.IsUnlockRuleBreaker", K::IsUnlockRuleBreaker);
    reg("cardChoose.IsUnlockSense", K::IsUnlockSense);
    reg("cardChoose.IsUnlockThanderbolt", K::IsUnlockThanderbolt);
    reg("cardChoose.IsUnlockUnBreakable", K::IsUnlockUnBreakable);
    reg("cardChoose.IsUnlockWorthLess", K::IsUnlockWorthLess);
    reg("cardChoose.IsPressdBig", K::IsPressdBig);
    reg("cardChoose.IsPressdFall", K::IsPressdFall);
    reg("cardChoose.IsPressdMrlucky", K::IsPressdMrlucky);
    reg("cardChoose.IsPressdOX", K::IsPressdOX);
    reg("cardChoose.IsPressdProtein", K::IsPressdProtein);
    reg("cardChoose.IsPressdRuleBreaker", K::IsPressdRuleBreaker);
    reg("cardChoose.IsPressdSense", K::IsPressdSense);
    reg("cardChoose.IsPressdThanderbolt", K::IsPressdThanderbolt);
    reg("cardChoose.IsPressdUnBreakable", K::IsPressdUnBreakable);
    reg("cardChoose.IsPressdWorthLess", K::IsPressdWorthLess);
    reg("cardChoose.NoOfEquipedCard", K::NoOfEquipedCard);
    // The same four member names exist on EnemyDamaged and on BossDamgad; the class prefix keeps
    // their keys apart.
    reg("EnemyDamaged.DmgCard", EnemyDamaged::DmgCard);
    reg("EnemyDamaged.critDmg", EnemyDamaged::critDmg);
    reg("EnemyDamaged.CritRate", EnemyDamaged::CritRate);
    reg("EnemyDamaged.Dodge", EnemyDamaged::Dodge);
    reg("BossDamgad.DmgCard", BossDamgad::DmgCard);
    reg("BossDamgad.critDmg", BossDamgad::critDmg);
    reg("BossDamgad.CritRate", BossDamgad::CritRate);
    reg("BossDamgad.Dodge", BossDamgad::Dodge);
}

// The process-wide values that carry no progress. Each subsystem adds its own here.
void addOtherValues(ClassValueTable& t) {
    // Written out by hand as name, register flag, reader and reset. The reader reports only
    // whether ps is set, since the object behind it is not turned into JSON, and the reset empties
    // ps.
    t.add({"PlayerState.ps", false,
           [] { return nlohmann::json(static_cast<bool>(PlayerState::ps)); },
           [] { PlayerState::ps.reset(); }});
    // From here the final false keeps a value out of the register dump, though resetClassValues()
    // still resets it.
    t.add("Movement.moveInputs", Movement::moveInputs, false);
    t.add("Movement.groundTouch", Movement::groundTouch, false);
    t.add("HitCounter.EnemyHit", HitCounter::EnemyHit, false);
    t.add("DamagePopup.sortingOrder", DamagePopup::sortingOrder, false);
    t.add("EnemyDamaged.invincible", EnemyDamaged::invincible, false);
    // Handled like PlayerState.ps: read as set or not set, reset to empty.
    t.add({"AdController.instance", false,
           [] { return nlohmann::json(static_cast<bool>(AdController::instance)); },
           [] { AdController::instance.reset(); }});
    t.add("health.invincible", health::invincible, false);
    // Reads as true while the settings equal a default-constructed GameSettings, so one changed
    // setting is enough to show false; the settings themselves are not listed.
    t.add({"GameSettings.current", false,
           [] { return nlohmann::json(GameSettings::current == GameSettings{}); },
           [] {
               // Goes back to the defaults of the type. The assignment does not apply the sound
               // settings by itself, so applySound() must follow it, in this order, to work on the
               // restored values.
               GameSettings::current = {};
               GameSettings::current.applySound();
           }});
    t.add("btnSound.Isdo", btnSound::Isdo, false);
    t.add("enemySound.Isdo", enemySound::Isdo, false);
    t.add("jwelSound.Isdo", jwelSound::Isdo, false);
    t.add("GameOverSound.Isdo", GameOverSound::Isdo, false);
}

}  // namespace

const ClassValueTable& classValues() {
    // A function-local static: the lambda runs once, on the first call, and C++ makes other
    // threads wait until it is done. Later calls return the same table, so the first call has to
    // come before game code changes a value.
    static const ClassValueTable table = [] {
        ClassValueTable t;
        addRegisters(t);
        addOtherValues(t);
        return t;
    }();
    return table;
}

void resetClassValues() {
    // Goes through registers and other values alike, in the order they were added, so
    // PlayerState::ps is emptied after the registers are restored.
    for (const auto& v : classValues().entries()) v.reset();
}

nlohmann::ordered_json dumpRegisters() {
    // ordered_json keeps keys in the order of insertion, where plain json would sort them.
    // Starting from object() makes an empty dump print as {} and not as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& v : classValues().entries())
        if (v.isRegister) out[v.name] = v.read();
    return out;
}

}  // namespace game
