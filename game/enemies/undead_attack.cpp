/*
 * Each frame compares the gap to the character with Distance, then either walks or stands in the
 * attack pose, and turns toward it.
 */
#include "game/enemies/undead_attack.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void undead_attack::onStart() {
    target = findPlayer(world());
    if (!animvar) animvar = gameObject().getComponentInChildren<engine::Animator>();
}

void undead_attack::onFrame() {
    engine::GameObject* player = target.get();
    if (!player) return;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 p = player->transform.position();
    // Measured before the step, so a walk that ends inside Distance shows the pose a frame later;
    // a gap equal to Distance still walks.
    const bool attacking = (p - at).length() < Distance;
    if (!attacking) transform().setPosition(moveTowards(at, p, speed * world().time().dt()));
    if (engine::Animator* a = animvar.get()) {
        a->setBool("IsAttack", attacking);
        a->setBool("IsSpell", false);
        a->setBool("IsShot", false);
    }
    turnByRotation(transform(), p, facingRight);
}

}  // namespace game
