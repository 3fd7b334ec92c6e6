/*
 * Requests its own removal in its first physics step and, on touching the character, deals its
 * damage, bursts and goes.
 */
#include "game/enemies/ShotScript.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void ShotScript::onStart() { healtShrink = findHealthBar(world()); }

void ShotScript::onFixedStep() {
    if (!removalScheduled_) {  // the earliest request wins: once is enough
        removalScheduled_ = true;
        world().remove(gameObject(), kLifetime);
    }
}

void ShotScript::onContactBegin(const engine::Contact& contact) {
    // The removed() test keeps a further contact, arriving before the object is gone, from hurting
    // twice.
    if (contact.other.gameObject().tag != "Player" || gameObject().removed()) return;
    // Without a bar the shot still bursts, but does no damage.
    if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(Dmg);
    if (ExploisionEffect) world().spawn(ExploisionEffect.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
