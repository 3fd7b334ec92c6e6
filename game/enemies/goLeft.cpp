/*
 * Drives a body by velocity and ends it either by a timer set on the first frame or by a burst on
 * contact. Both ends go through world().remove, and burst checks for a removal already made.
 */
#include "game/enemies/goLeft.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void goLeft::onStart() {
    rb = gameObject().getComponent<engine::Body>();
    healtShrink = findHealthBar(world());
}

void goLeft::onFrame() {
    // The velocity is set anew every frame, so a turned object changes course and outside pushes
    // do not last.
    if (engine::Body* body = rb.get()) body->setVelocity((transform().right() * speed).xy());
    if (!removalScheduled_) {  // the earliest request wins: once is enough
        removalScheduled_ = true;
        world().remove(gameObject(), lifetime);
    }
}

void goLeft::onOverlapBegin(engine::Area& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Player") {
        if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(Dmg);
        // The burst does not depend on the health bar: without one the flyer still ends here, only
        // without damage.
        burst();
    } else if (tag == "Shot") {
        burst();
    }
}

void goLeft::burst() {
    // Several overlaps can arrive before the object is gone; without this check each would spawn
    // another explosion.
    if (gameObject().removed()) return;
    if (explosion) world().spawn(explosion.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
