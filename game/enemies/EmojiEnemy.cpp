/*
 * Holds the burst shared by EmojiEnemy and BoomEmoji: spawn the effect, hurt the character if that
 * was what it touched, remove the object.
 */
#include "game/enemies/EmojiEnemy.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void burstOnContact(engine::Component& self, const engine::Contact& contact,
                    const engine::TemplateRef& effect, HealthBarShrink* bar, int dmg) {
    engine::GameObject& me = self.gameObject();
    // Two contacts can arrive before the object is gone; the second must neither spawn nor hurt
    // again.
    if (me.removed()) return;
    engine::World& world = self.world();
    if (effect) world.spawn(effect.name, me.transform.position());
    // Without a bar the burst still happens, only without damage.
    if (contact.other.gameObject().tag == "Player" && bar) bar->decressDmg(dmg);
    world.remove(me);
}

void EmojiEnemy::onStart() {
    if (!healtShrink) healtShrink = findHealthBar(world());
}

void EmojiEnemy::onContactBegin(const engine::Contact& contact) {
    burstOnContact(*this, contact, destroyEffect, healtShrink.get(), Dmg);
}

}  // namespace game
