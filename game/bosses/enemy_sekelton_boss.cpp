/*
 * Looks up the player and the animator once at start; a fixed step then turns, measures and either
 * moves or swings, and does nothing while there is no player.
 */
#include "game/bosses/enemy_sekelton_boss.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void enemy_sekelton_boss::onStart() {
    target = findPlayer(world());
    animvar = gameObject().getComponentInChildren<engine::Animator>();
}

void enemy_sekelton_boss::onFixedStep() {
    engine::GameObject* player = target.get();
    if (!player) return;
    const engine::Vec3 p = player->transform.position();
    turnByRotation(transform(), p, facingRight);
    const engine::Vec3 at = transform().position();
    // Keeps its own z, so distance and movement count x and y alone.
    const engine::Vec3 to{p.x, p.y, at.z};
    const bool attacking = (to - at).length() <= Distance;
    if (!attacking) transform().setPosition(moveTowards(at, to, speed * world().time().dt()));
    if (engine::Animator* a = animvar.get()) a->setBool("IsAttack1", attacking);
}

}  // namespace game
