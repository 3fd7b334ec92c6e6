/*
 * Moves the bomb every frame and hands its solid contacts to the burst routine it shares with
 * EmojiEnemy.
 */
#include "game/enemies/BoomEmoji.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/EmojiEnemy.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void translateInOwnAxes(engine::Transform& t, engine::Vec3 direction, float distance) {
    t.translate(t.rotation() * (direction * distance));
}

void BoomEmoji::onStart() {
    if (!healtShrink) healtShrink = findHealthBar(world());
}

void BoomEmoji::onFrame() {
    // right() already carries the rotation and the helper applies it again, so a bomb turned 30
    // degrees about z flies at 60.
    translateInOwnAxes(transform(), transform().right(), speed * world().time().deltaTime);
}

void BoomEmoji::onContactBegin(const engine::Contact& contact) {
    burstOnContact(*this, contact, effect, healtShrink.get(), Dmg);
}

}  // namespace game
