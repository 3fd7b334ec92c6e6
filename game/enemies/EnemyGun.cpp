/*
 * Counts a cooldown down once per frame and, on an accepted Attack, restarts it and spawns shot
 * and flash at the gun's position. The cooldown is spent even when no projectile is set.
 */
#include "game/enemies/EnemyGun.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/ShotScript.h"
#include "game/enemies/enemy_moves.h"
#include "game/player/MoveScript.h"

namespace game {

void EnemyGun::onStart() {
    shootCooldown = 0;
    target = findPlayer(world());
}

void EnemyGun::onFrame() {
    if (shootCooldown > 0) shootCooldown -= world().time().deltaTime;
}

void EnemyGun::Attack(bool isEnemy) {
    if (!CanAttack() || !mayFire()) return;
    // Set, not added to what is left: at 0.25 the gun fires about four times a second at most.
    shootCooldown = shootingRate;
    const engine::Vec3 at = transform().position();
    if (projectile)
        if (engine::GameObject* shot = world().spawnWithOwnRotation(projectile.name, at)) {
            if (auto* s = shot->getComponent<ShotScript>()) s->isEnemyShot = isEnemy;
            if (auto* m = shot->getComponent<MoveScript>()) m->direction = transform().right().xy();
        }
    if (muzzle)
        if (engine::GameObject* flash = world().spawn(muzzle.name, at))
            world().remove(*flash, kMuzzleTime);
}

}  // namespace game
