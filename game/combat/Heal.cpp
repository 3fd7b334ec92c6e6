/*
 * Finds the health bar once at start and heals through it on a touch. The popup and the removal
 * follow even when no bar was found, so the pickup is used up either way.
 */
#include "game/combat/Heal.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"

namespace game {

void Heal::onStart() {
    if (engine::GameObject* bar = world().find("healthbar"))
        healtShrink = bar->getComponent<HealthBarShrink>();
}

void Heal::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    if (HealthBarShrink* bar = healtShrink.get()) bar->heal(20);
    DamagePopup::No(transform().position(), "+20", "FF0043");
    world().remove(gameObject());
}

}  // namespace game
