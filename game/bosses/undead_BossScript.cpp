/*
 * Runs the boss as a chain of routines: Choose waits, picks an attack and starts its routine, and
 * that routine starts Choose again as its last step, so the attacks do not overlap. attack keeps
 * the last pick and audioNo the last cry.
 */
#include "game/bosses/undead_BossScript.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/bosses/show.h"
#include "game/enemies/WeaponScript.h"

namespace game {

void undead_BossScript::onCreated() {
    BossFrame::onCreated();
    audSrc = gameObject().getComponent<engine::AudioSource>();
}

void undead_BossScript::setPose(std::string_view on) {
    setBools({"IsAttack", "IsSpell", "IsShot"}, on);
}

engine::Routine undead_BossScript::Choose() {
    // The gate is a static shared by the guns; closing it here as well means no pause begins with
    // it open.
    WeaponScript::Shot = false;
    setPose("");
    co_await engine::waitSeconds(kPause);
    destroyTagged(world(), "sowrd_danger");
    attack = engine::Random::range(1, 3);
    if (attack == 1)
        startRoutine(Attack());
    else if (attack == 2)
        startRoutine(spell());
    else
        startRoutine(shot());
}

engine::Routine undead_BossScript::shot() {
    setPose("IsShot");
    WeaponScript::Shot = true;
    co_await engine::waitSeconds(kVolley);
    sound();
    WeaponScript::Shot = false;
    startRoutine(Choose());
}

engine::Routine undead_BossScript::spell() {
    setPose("IsSpell");
    setShown(bigAttack, true);
    co_await engine::waitSeconds(kBigAttack);
    sound();
    setShown(bigAttack, false);
    startRoutine(Choose());
}

engine::Routine undead_BossScript::Attack() {
    vanish();
    // Without a point or a template nothing is spawned, yet the boss still vanishes for the full
    // time.
    if (engine::GameObject* point = pointAttack.get(); point && bossAttack)
        world().spawn(bossAttack.name, point->transform.position());
    co_await engine::waitSeconds(kVanish);
    sound();
    destroyTagged(world(), "sowrd_danger");
    reappear();
    startRoutine(Choose());
}

void undead_BossScript::sound() {
    audioNo = engine::Random::range(1, 5);
    const std::string* cries[] = {&Sound1, &Sound2, &Sound3, &Sound4, &Sound5};
    // audioNo starts at 1 and the array at 0, so 5 plays Sound5 from cries[4].
    const std::string& clip = *cries[audioNo - 1];
    if (engine::AudioSource* source = audSrc.get(); source && !clip.empty())
        source->playOneShot(clip);
}

}  // namespace game
