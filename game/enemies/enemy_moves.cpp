/*
 * Supplies the movement, turning and lookup steps that the enemy components call from their start
 * and step methods. The turning functions keep no state of their own: the caller owns
 * `facingRight` and must pass the same flag each time.
 */
#include "game/enemies/enemy_moves.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/combat/HealthBarShrink.h"

namespace game {

using engine::Vec3;

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = d.length();
    // A target within reach is returned exactly, so the mover neither overshoots nor divides by
    // zero. Otherwise a distance of 10 with maxStep 2 scales `d` by 0.2.
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}

void turnByMirror(engine::Transform& self, Vec3 player, bool& facingRight) {
    const float x = self.position().x;
    // After a turn the flag is true for a player at smaller x and false for one at larger x. Equal
    // x changes nothing, which avoids flipping back and forth directly above or below the player.
    if ((player.x < x && !facingRight) || (player.x > x && facingRight)) {
        Vec3 s = self.localScale();
        self.setLocalScale({-s.x, s.y, s.z});
        facingRight = !facingRight;
    }
}

void turnByRotation(engine::Transform& self, Vec3 player, bool& facingRight) {
    const float x = self.position().x;
    if (player.x < x && !facingRight) {
        self.setLocalEulerAngles({0, 0, -2});
        facingRight = !facingRight;
    } else if (player.x > x && facingRight) {
        self.setLocalEulerAngles({0, 180, -2});
        facingRight = !facingRight;
    }
}

HealthBarShrink* findHealthBar(engine::World& world) {
    engine::GameObject* bar = world.find("healthbar");
    return bar ? bar->getComponent<HealthBarShrink>() : nullptr;
}

engine::GameObject* findPlayer(engine::World& world) { return world.findWithTag("Player"); }

}  // namespace game
