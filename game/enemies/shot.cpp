/*
 * Steers toward the character found at start, books its own removal on the first frame, and on
 * contact settles damage, burst effect and early removal. With no character it stays where it is,
 * yet its lifetime still runs.
 */
#include "game/enemies/shot.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void shot::onStart() { player = findPlayer(world()); }

void shot::onFrame() {
    if (engine::GameObject* p = player.get())
        transform().setPosition(moveTowards(transform().position(), p->transform.position(),
                                            speed * world().time().deltaTime));
    if (!removalScheduled_) {  // the earliest request wins: once is enough
        removalScheduled_ = true;
        world().remove(gameObject(), kLifetime);
    }
}

void shot::onContactBegin(const engine::Contact& contact) {
    // The removed() test keeps another contact, arriving after the removal below, from dealing Dmg
    // again.
    if (contact.other.gameObject().tag != "Player" || gameObject().removed()) return;
    if (HealthBarShrink* bar = findHealthBar(world())) bar->decressDmg(Dmg);
    if (destroyEffect) world().spawn(destroyEffect.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
