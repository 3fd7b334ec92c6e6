/*
 * Runs the skeleton as a chain of routines: Choose() pauses and starts one attack, and each attack
 * starts Choose() again as its last step. That keeps a single chain alive. The roll travels
 * through attack, written by decideAhead() and read after the pause.
 */
#include "game/bosses/SkeletonBoss.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/particle_effect.h"
#include "game/enemies/WeaponScript.h"

namespace game {

void SkeletonBoss::setPose(std::string_view on) {
    setBools({"IsAttack1", "IsSpell", "Islaugh", "IsRun"}, on);
}

engine::Routine SkeletonBoss::Choose() {
    // The gate is shared by the whole class of guns, so each cycle begins with it closed.
    WeaponScript::Shot = false;
    setPose("");
    // Must start before the pause: it rolls at 2.5 s what is read below at 3 s.
    startRoutine(decideAhead());
    co_await engine::waitSeconds(kPause);
    announce(0);
    if (attack == 1)
        startRoutine(Attack());
    else if (attack == 2)
        startRoutine(spell());
    else
        startRoutine(laugh());
}

engine::Routine SkeletonBoss::spell() {
    setPose("IsSpell");
    WeaponScript::Shot = true;
    co_await engine::waitSeconds(kVolley);
    WeaponScript::Shot = false;
    setPose("");
    startRoutine(Choose());
}

engine::Routine SkeletonBoss::laugh() {
    setPose("Islaugh");
    const engine::Vec3 at = transform().position();
    for (int i = 0; i < kMinions; ++i) {
        randx = engine::Random::range(kMinionLeft, kMinionRight);
        Where2Spawn = {at.x + randx, at.y};
        // An unset minion leaves out the spawns, but the pose and the wait still run.
        if (!enemies) continue;
        if (engine::GameObject* o = world().spawn(enemies.name, Where2Spawn))
            o->name = "sowrd_enemy" + std::to_string(i);
    }
    co_await engine::waitSeconds(kSummons);
    setPose("");
    startRoutine(Choose());
}

engine::Routine SkeletonBoss::Attack() {
    vanish();
    if (bossRun) world().spawn(bossRun.name, transform().position());
    co_await engine::waitSeconds(kRun);
    if (auto* soul = SOUL.get()) soul->play();
    // The clean-up runs while the boss is still hidden, before its box area comes back.
    destroyTagged(world(), "sowrd_danger");
    reappear();
    startRoutine(Choose());
}

}  // namespace game
