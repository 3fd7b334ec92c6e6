/*
 * Runs the gunner from one step function, called by the physics step and also by the search
 * routine once it has a target. Without a target, one search at a time looks for the character.
 * With one, the first step switches on the area and guns, and later steps ask the guns to fire;
 * both then move, set animation and gate, and turn. Since hasSpawn stays set, a target lost and
 * found again skips the arrival.
 */
#include "game/enemies/EnemyG.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/enemies/WeaponScript.h"
#include "game/enemies/enemy_moves.h"
#include "game/player/MoveScript.h"

namespace game {

void EnemyG::onCreated() {
    moveScript = gameObject().getComponent<MoveScript>();
    std::vector<WeaponScript*> found;
    gameObject().getComponentsInChildren(found, true);
    weapons.assign(found.begin(), found.end());
}

void EnemyG::onStart() {
    hasSpawn = false;
    anim = gameObject().getComponentInChildren<engine::Animator>();
    setArea(false);
    for (auto& w : weapons)
        if (WeaponScript* gun = w.get()) gun->setEnabled(false);
}

void EnemyG::setArea(bool on) {
    if (auto* area = gameObject().getComponent<engine::Area>()) area->setEnabled(on);
}

void EnemyG::onFixedStep() { step(); }

// A search ends with the object's routines when it is hidden; the next step may
// start another.
void EnemyG::onHidden() { searchingForThePlayer = false; }

void EnemyG::step() {
    engine::GameObject* player = target.get();
    if (!player) {
        if (!searchingForThePlayer) {
            // Set before the routine starts: a search that succeeded inside startRoutine would
            // clear it, and setting it afterwards would then block later searches.
            searchingForThePlayer = true;
            startRoutine(searchForPlayer());
        }
        return;
    }
    if (!hasSpawn) {
        hasSpawn = true;
        setArea(true);
        for (auto& w : weapons)
            if (WeaponScript* gun = w.get()) gun->setEnabled(true);
    } else {
        for (auto& w : weapons)
            if (WeaponScript* gun = w.get(); gun && gun->enabled() && gun->CanAttack())
                gun->Attack(true);
    }
    const engine::Vec3 at = transform().position();
    const engine::Vec3 p = player->transform.position();
    const bool attacking = (p - at).length() < Distance;
    if (!attacking) transform().setPosition(moveTowards(at, p, kSpeed * world().time().dt()));
    if (engine::Animator* a = anim.get()) a->setBool("attack", attacking);
    WeaponScript::Shot = attacking;
    turnByRotation(transform(), p, facingRight);
}

engine::Routine EnemyG::searchForPlayer() {
    for (;;) {
        target = findPlayer(world());
        if (target) break;
        co_await engine::waitSeconds(kSearchPeriod);
    }
    // Cleared before step(), so that a target gone by then can start a new search.
    searchingForThePlayer = false;
    step();
}

}  // namespace game
