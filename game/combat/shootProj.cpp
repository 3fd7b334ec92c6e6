#include "game/combat/shootProj.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"

namespace game {

void shootProj::onStart() { rb = gameObject().getComponent<engine::Body>(); }

void shootProj::onFrame() {
    if (engine::Body* body = rb.get()) body->setVelocity((transform().right() * speed).xy());
    // Once is enough: a later request never postpones the earliest, and asking again
    // every frame would only pile up requests.
    if (!removalScheduled_) {
        removalScheduled_ = true;
        world().remove(gameObject(), kFlightTime);
    }
}

void shootProj::onOverlapBegin(engine::Area& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag != "danger" && tag != "sowrd_danger" && tag != "bite_danger") return;
    if (effect) world().spawn(effect.name, transform().position(), transform().rotation());
    world().remove(gameObject());
}

}  // namespace game
