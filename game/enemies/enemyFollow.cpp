/*
 * Measures the distance to the character once per physics step and lets that one result decide
 * walking, the attack pose and the shot point, so the three agree within a step.
 */
#include "game/enemies/enemyFollow.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void enemyFollow::onStart() {
    target = findPlayer(world());
    if (!anim) anim = gameObject().getComponentInChildren<engine::Animator>();
}

void enemyFollow::onFixedStep() {
    engine::GameObject* player = target.get();
    if (!player) {
        world().remove(gameObject());
        return;
    }
    const engine::Vec3 at = transform().position();
    const engine::Vec3 p = player->transform.position();
    const bool attacking = (p - at).length() < Distance;
    // The range test is strict: at exactly `Distance` it still walks.
    if (!attacking) transform().setPosition(moveTowards(at, p, speed * world().time().dt()));
    if (applyAtkAnimation) {
        if (engine::Animator* a = anim.get()) a->setBool("attack", attacking);
        if (applyShot)
            if (engine::GameObject* point = ShotPoint.get()) point->setActive(attacking);
    }
    // Turning is outside the range test, so it keeps facing the character while it stands and
    // attacks.
    turnByMirror(transform(), p, facingRight);
}

}  // namespace game
