/*
 * Chooses the outcome from the other object's tag and ignores tags other than these two. Each
 * effect is spawned before the removal is requested, and a missing effect or hub does not keep the
 * character from being removed.
 */
#include "game/combat/Player_Health.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/state/PlayerState.h"

namespace game {

void Player_Health::onOverlapBegin(engine::Area& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Gate") {
        if (Transfom_Effect) world().spawn(Transfom_Effect.name, transform().position());
        world().remove(gameObject(), 0.3f);
    } else if (tag == "danger") {
        if (Death_Effect) world().spawn(Death_Effect.name, transform().position());
        if (PlayerState* hub = PlayerState::ps.get()) hub->loseMenu();
        world().remove(gameObject());
    }
}

}  // namespace game
