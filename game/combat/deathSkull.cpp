#include "game/combat/deathSkull.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/HealthBarShrink.h"

namespace game {

void deathSkull::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    // Found at the moment of the touch: the bar of the stage as it is now.
    engine::GameObject* barObject = world().find("healthbar");
    healtShrink = barObject ? barObject->getComponent<HealthBarShrink>() : nullptr;
    if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(1000000);
    if (DeathEffect) world().spawn(DeathEffect.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
