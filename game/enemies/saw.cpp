#include "game/enemies/saw.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void saw::onStart() { healtShrink = findHealthBar(world()); }

void saw::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect" || gameObject().removed()) return;
    // The figure shown has always been twice the deduction; players know the saw by it.
    DamagePopup::No(transform().position(), "-60", "FF0058");
    if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(kDamage);
    world().remove(gameObject());
}

}  // namespace game
