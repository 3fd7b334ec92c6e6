/*
 * Counts the reload down frame by frame, then tests the range on every frame until a shot goes
 * off. Only a shot refills the timer, so a character out of range leaves the turret loaded.
 */
#include "game/enemies/enemyShot.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void enemyShot::onStart() {
    timeBtwShot = StartTimeBtwShot;
    target = findPlayer(world());
}

void enemyShot::onFrame() {
    if (timeBtwShot > 0) {
        timeBtwShot -= world().time().deltaTime;
        // The frame that ends the reload does not fire; the next one can.
        return;
    }
    engine::GameObject* player = target.get();
    if (!player) return;
    const engine::Vec3 at = transform().position();
    if ((player->transform.position() - at).length() >= static_cast<float>(position)) return;
    if (shotEffect) world().spawn(shotEffect.name, at);
    if (projecile) world().spawn(projecile.name, at);
    timeBtwShot = StartTimeBtwShot;
}

}  // namespace game
