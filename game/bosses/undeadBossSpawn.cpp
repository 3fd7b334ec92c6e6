/*
 * Spawns the template at the current position of each point that still resolves, skipping the
 * others.
 */
#include "game/bosses/undeadBossSpawn.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

void undeadBossSpawn::onStart() {
    if (!Shot) return;
    for (const auto& p : pointRespawn)
        if (engine::GameObject* point = p.get())
            world().spawn(Shot.name, point->transform.position());
}

}  // namespace game
