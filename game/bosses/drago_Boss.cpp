/*
 * Drives the dragon as a chain of routines, each starting the next. Choose() pauses and lets
 * begin() start the rolled attack; next() then returns to Choose() or, once IsHard is set, goes
 * straight to another attack. The roll passes through attack, written ahead of time by
 * decideAhead() or decideFollowUp().
 */
#include "game/bosses/drago_Boss.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/bosses/BossDamgad.h"
#include "game/bosses/show.h"
#include "game/enemies/BossSecondGun.h"
#include "game/enemies/WeaponScript.h"

namespace game {

void drago_Boss::onCreated() {
    // The base call gathers the ordinary guns; the special ones have a list and a gate of their
    // own.
    BossFrame::onCreated();
    std::vector<SpecialWepnScript*> found;
    gameObject().getComponentsInChildren(found, true);
    SpecialShot.assign(found.begin(), found.end());
    audSrc = gameObject().getComponent<engine::AudioSource>();
}

// The dragon takes no box, body or sprite: it never vanishes.
void drago_Boss::onStart() { beginCycle(); }

void drago_Boss::enableGuns(bool on) {
    BossFrame::enableGuns(on);
    for (auto& s : SpecialShot)
        if (SpecialWepnScript* gun = s.get()) gun->setEnabled(on);
}

void drago_Boss::fireGuns() {
    BossFrame::fireGuns();
    for (auto& s : SpecialShot)
        if (SpecialWepnScript* gun = s.get(); gun && gun->enabled() && gun->CanAttack())
            gun->Attack(true);
}

void drago_Boss::setPose(std::string_view on) {
    setBools({"Is_Breathing", "Is_Spell", "Is_Shooting"}, on);
}

engine::Routine drago_Boss::Sheild() {
    co_await engine::waitSeconds(kShieldAfter);
    setShown(shelid, true);
}

engine::Routine drago_Boss::Choose() {
    // Started before the pause, so that the shield's delay counts from the pause's beginning.
    startRoutine(Sheild());
    WeaponScript::Shot = false;
    setPose("");
    startRoutine(decideAhead());
    co_await engine::waitSeconds(kPause);
    // Tested only between attacks, so a dragon hurt in mid-attack turns hard after its next pause.
    // An attack therefore sees the same IsHard at its start and in next().
    if (BossDamgad::hp < kHardBelow) {
        IsHard = true;
        setShown(StateEffect2, true);
    }
    setShown(shelid, false);
    begin(attack);
}

// A follow-up roll of 4 matches no attack and leads back to the pause.
void drago_Boss::begin(int which) {
    announce(0);
    if (which == 1)
        startRoutine(breath());
    else if (which == 2)
        startRoutine(spell());
    else if (which == 3)
        startRoutine(shot());
    else
        startRoutine(Choose());
}

void drago_Boss::next() {
    // In the hard phase attack already holds the follow-up rolled while the last attack ran.
    if (IsHard)
        begin(attack);
    else
        startRoutine(Choose());
}

engine::Routine drago_Boss::decideFollowUp(float length) {
    // An attack of 2 s would roll at 1.5 s; one no longer than the warning rolls at once, as no
    // time is left to wait.
    if (length > kWarning) co_await engine::waitSeconds(length - kWarning);
    attack = engine::Random::range(1, 4);
    announce(attack);
}

engine::Routine drago_Boss::breath() {
    setPose("Is_Breathing");
    setShown(fire_Breath, true);
    if (IsHard) startRoutine(decideFollowUp(kBreath));
    co_await engine::waitSeconds(kBreath);
    sound();
    setShown(fire_Breath, false);
    next();
}

engine::Routine drago_Boss::shot() {
    setPose("Is_Shooting");
    WeaponScript::Shot = true;
    if (IsHard) startRoutine(decideFollowUp(kBurst));
    co_await engine::waitSeconds(kBurst);
    sound();
    // Closed before next(), since a hard follow-up skips the reset in Choose(), and closing later
    // could shut the gate on a new burst.
    WeaponScript::Shot = false;
    next();
}

engine::Routine drago_Boss::spell() {
    setPose("Is_Spell");
    SpecialWepnScript::Shot = true;
    if (IsHard) startRoutine(decideFollowUp(kBurst));
    co_await engine::waitSeconds(kBurst);
    sound();
    // Choose() resets only the ordinary guns' gate, so this one has to be closed here.
    SpecialWepnScript::Shot = false;
    next();
}

void drago_Boss::sound() {
    audioNo = engine::Random::range(1, 3);
    const std::string& clip = audioNo == 1 ? Sound1 : audioNo == 2 ? Sound2 : Sound3;
    // Without a source or a clip name the attack simply ends in silence.
    if (engine::AudioSource* source = audSrc.get(); source && !clip.empty())
        source->playOneShot(clip);
}

}  // namespace game
