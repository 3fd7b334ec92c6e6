/*
 * Makes the loadout components known to the type registry, tying string keys to C++ members.
 * Fields are the values and references a scene file can fill in, and ops are methods that can be
 * called by name, such as a button's selector. The keys are data: a member can be renamed freely
 * in C++, but a changed key no longer matches scene files that use the old one. Only member
 * addresses are handed over for the components, so no component is created here.
 */
#include "engine/core/registry.h"
#include "game/loadout/CardAbility.h"
#include "game/loadout/CardEquiped.h"
#include "game/loadout/Card_Ability_Bosses.h"
#include "game/loadout/LockedCover.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/cardPopup.h"
#include "game/loadout/charEquip.h"
#include "game/loadout/characterChoose.h"
#include "game/loadout/register.h"

namespace game {

namespace {
// Registers one card bonus component. T needs no common base class, but it must have all eight
// members under exactly these names, or the instantiation fails to compile. The four Apply entries
// pair with the four values below them.
template <class T>
void cardBonus(engine::TypeRegistry& r, const char* name) {
    // Keys are case sensitive text and follow the members' own spelling, so "critDmg" starts with
    // a small letter while "CritRate" does not.
    r.add<T>(name)
        .field("ApplyDmg", &T::ApplyDmg)
        .field("ApplyCritRate", &T::ApplyCritRate)
        .field("ApplyCritDmg", &T::ApplyCritDmg)
        .field("ApplyDodge", &T::ApplyDodge)
        .field("Dmg", &T::Dmg)
        .field("CritRate", &T::CritRate)
        .field("critDmg", &T::critDmg)
        .field("Dodge", &T::Dodge);
}
}  // namespace

void registerLoadout(engine::TypeRegistry& r) {
    using S = ShotChoose;
    // Fourteen marker fields and fourteen selector ops. A marker and its selector do not always
    // share a spelling ("balckaHoleEQ" goes with "BlackHole", "ProtionEQ" with "Proton"), so one
    // key cannot be derived from the other. "lighting" and "LightingT" are two separate shots,
    // with the markers "lightingEQ" and "lightingtEQ".
    r.add<S>("ShotChoose")
        .field("baseEQ", &S::baseEQ)
        .field("balckaHoleEQ", &S::balckaHoleEQ)
        .field("ForzenEQ", &S::ForzenEQ)
        .field("IceEQ", &S::IceEQ)
        .field("lightingEQ", &S::lightingEQ)
        .field("lightingtEQ", &S::lightingtEQ)
        .field("novaEQ", &S::novaEQ)
        .field("nukeEQ", &S::nukeEQ)
        .field("plasmeEQ", &S::plasmeEQ)
        .field("ProtionEQ", &S::ProtionEQ)
        .field("RockEQ", &S::RockEQ)
        .field("SniperEQ", &S::SniperEQ)
        .field("SoulEQ", &S::SoulEQ)
        .field("SpikeEQ", &S::SpikeEQ)
        .op("Base", &S::Base)
        .op("BlackHole", &S::BlackHole)
        .op("Forzen", &S::Forzen)
        .op("Ice", &S::Ice)
        .op("lighting", &S::lighting)
        .op("LightingT", &S::LightingT)
        .op("Nova", &S::Nova)
        .op("Nuke", &S::Nuke)
        .op("Plasma", &S::Plasma)
        .op("Proton", &S::Proton)
        .op("Rocke", &S::Rocke)
        .op("Sniper", &S::Sniper)
        .op("Soul", &S::Soul)
        .op("Spike", &S::Spike);

    using C = characterChoose;
    // Only the per-object markers are fields. The unlock flags and IsEquipedChar are static,
    // shared by the whole class, and so are not set per component. IsEQuiped() is not an op: a
    // button reaches it only through a selector, which tests the unlock first.
    r.add<C>("characterChoose")
        .field("baseEQ", &C::baseEQ)
        .field("BandaEQ", &C::BandaEQ)
        .field("BlackEQ", &C::BlackEQ)
        .field("HolmesEQ", &C::HolmesEQ)
        .field("RoiEQ", &C::RoiEQ)
        .op("Base", &C::Base)
        .op("Banda", &C::Banda)
        .op("Black", &C::Black)
        .op("Holmes", &C::Holmes)
        .op("Roi", &C::Roi);
    // Fields only: this component offers no op, so a button cannot call it by name. Its keys
    // differ from the character names, so "Banda" or "Roi" will not be found here.
    r.add<charEquip>("charEquip")
        .field("charBase", &charEquip::charBase)
        .field("hitman", &charEquip::hitman)
        .field("farmer", &charEquip::farmer)
        .field("idol", &charEquip::idol)
        .field("undead", &charEquip::undead);

    using K = cardChoose;
    // Ten cards, each with a marker field and a selector op named alike apart from the "EQ"
    // ending. CardEquiped below uses its own keys for the same cards, with "big" and "fall" in
    // small letters.
    r.add<K>("cardChoose")
        .field("BigEQ", &K::BigEQ)
        .field("FallEQ", &K::FallEQ)
        .field("SenseEQ", &K::SenseEQ)
        .field("ThanderboltEQ", &K::ThanderboltEQ)
        .field("OXEQ", &K::OXEQ)
        .field("ProteinEQ", &K::ProteinEQ)
        .field("MrluckyEQ", &K::MrluckyEQ)
        .field("UnBreakableEQ", &K::UnBreakableEQ)
        .field("RuleBreakerEQ", &K::RuleBreakerEQ)
        .field("WorthLessEQ", &K::WorthLessEQ)
        .op("Big", &K::Big)
        .op("Fall", &K::Fall)
        .op("Sense", &K::Sense)
        .op("Thanderbolt", &K::Thanderbolt)
        .op("OX", &K::OX)
        .op("Protein", &K::Protein)
        .op("Mrlucky", &K::Mrlucky)
        .op("UnBreakable", &K::UnBreakable)
        .op("RuleBreaker", &K::RuleBreaker)
        .op("WorthLess", &K::WorthLess);
    using Q = CardEquiped;
    // After the hub (order 0), which may load the equipped flags from the save file.
    r.add<Q>("CardEquiped")
        .startOrder(50)
        .field("big", &Q::big)
        .field("fall", &Q::fall)
        .field("Sense", &Q::Sense)
        .field("Thanderbolt", &Q::Thanderbolt)
        .field("OX", &Q::OX)
        .field("Protein", &Q::Protein)
        .field("Mrlucky", &Q::Mrlucky)
        .field("UnBreakable", &Q::UnBreakable)
        .field("RuleBreaker", &Q::RuleBreaker)
        .field("WorthLess", &Q::WorthLess);
    // Both bonus components get the same eight keys through the template, so a key added there
    // appears in both, and both classes then need the member.
    cardBonus<CardAbility>(r, "CardAbility");
    cardBonus<Card_Ability_Bosses>(r, "Card_Ability_Bosses");
    using P = cardPopup;
    // The text, star and image fields are filled in per scene, while "Card" and "Close" are the
    // two entry points that can be called by name.
    r.add<P>("cardPopup")
        .field("CardName", &P::CardName)
        .field("CardType", &P::CardType)
        .field("CardDescription", &P::CardDescription)
        .field("Name", &P::Name)
        // "type" names the component in a scene file, so the field goes by another key.
        .field("typeLabel", &P::type)
        .field("Description", &P::Description)
        .field("stars", &P::stars)
        .field("star", &P::star)
        .field("starEmpty", &P::starEmpty)
        .field("noOfStar", &P::noOfStar)
        .field("CardInformation", &P::CardInformation)
        .field("card", &P::card)
        .field("CardSprite", &P::CardSprite)
        .op("Card", &P::Card)
        .op("Close", &P::Close);

    // The cover is tied to its unlock through data: "unlockedBy" and "cover" are set per object,
    // so one type can serve many locked entries.
    r.add<LockedCover>("LockedCover")
        .field("unlockedBy", &LockedCover::unlockedBy)
        .field("cover", &LockedCover::cover);

    // The unlocks and equipped names are saved: the state subsystem registers them with
    // the save record's members.
    r.classValue("charEquip.CharName", charEquip::CharName, true);
}

}  // namespace game
