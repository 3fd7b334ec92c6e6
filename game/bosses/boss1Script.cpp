/*
 * Alternates between a pause in Choose() and an attack in scatter(), each starting the other,
 * while solid contacts wear down the boss's own hit points. The three attacks are one routine with
 * a different template, name prefix and clean-up flag.
 */
#include "game/bosses/boss1Script.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "game/bosses/BossFrame.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void boss1Script::onStart() {
    animvar = gameObject().getComponentInChildren<engine::Animator>();
    startRoutine(Choose());
    target = findPlayer(world());
}

engine::Routine boss1Script::Choose() {
    BossFrame::destroyTagged(world(), "danger");
    co_await engine::waitSeconds(kPause);
    attack = engine::Random::range(1, 3);
    if (attack == 1)
        startRoutine(scatter(enemy, "shot", false));
    else if (attack == 2)
        startRoutine(scatter(trapShot, "trapShot", false));
    else
        startRoutine(scatter(Shot, "shot", true));
}

// A coroutine keeps a reference parameter as a reference and the prefix as a bare pointer, so
// callers pass members and literals, not temporaries.
engine::Routine boss1Script::scatter(const engine::TemplateRef& what, const char* prefix,
                                     bool clearAfter) {
    const engine::Vec3 at = transform().position();
    for (int i = 0; i < kScatter; ++i) {
        randx = engine::Random::range(-kReach, kReach);
        // The same roll goes to both axes, which gives the diagonal: from (10, 2) a roll of -3
        // lands at (7, -1).
        Where2Spawn = {at.x + randx, at.y + randx};
        if (!what) continue;
        if (engine::GameObject* o = world().spawn(what.name, Where2Spawn))
            o->name = prefix + std::to_string(i);
    }
    co_await engine::waitSeconds(kAttack);
    if (clearAfter) BossFrame::destroyTagged(world(), "danger");
    startRoutine(Choose());
}

void boss1Script::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag != "Shot") return;
    // From the default 1000, the fiftieth contact brings hp to 0 and removes the boss.
    hp -= kHitCost;
    if (hp <= 0) world().remove(gameObject());
}

}  // namespace game
