/*
 * Runs one of two routines, chosen once at the start, and then falls idle. Each round puts a
 * marker down, waits, and puts the explosion on the same spot; the wait is also what paces the
 * rounds. The rectangle rain thus lasts 50 x 1 = 50 s and the aimed one 20 x 0.5 = 10 s.
 */
#include "game/bosses/UndeadSquarRespawm.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void UndeadSquarRespawm::onStart() {
    // Looked up before the routine starts, because the aimed rain reads it in its first round.
    Player = findPlayer(world());
    startRoutine(RespForPlayer ? RespawmForPlayer() : Respawm());
}

void UndeadSquarRespawm::place(const engine::TemplateRef& what, engine::Vec2 at, int i) {
    if (!what) return;
    if (engine::GameObject* o = world().spawn(what.name, at))
        o->name = "explosion" + std::to_string(i);
}

engine::Routine UndeadSquarRespawm::Respawm() {
    for (int i = 0; i < kRectangleCount; ++i) {
        RandX = engine::Random::range(RandX1, RandX2);
        RandY = engine::Random::range(RandY1, RandY2);
        Where2Spawn = {RandX, RandY};
        place(PointOfShow, Where2Spawn, i);
        co_await engine::waitSeconds(kRectangleWarning);
        place(ExplosionRespawm, Where2Spawn, i);
    }
}

engine::Routine UndeadSquarRespawm::RespawmForPlayer() {
    for (int i = 0; i < kAimedCount; ++i) {
        // A character gone since keeps the last place it stood.
        if (engine::GameObject* player = Player.get())
            PlayerPosition = player->transform.position().xy();
        place(PointOfShow, PlayerPosition, i);
        co_await engine::waitSeconds(kAimedWarning);
        // PlayerPosition changes only at the top of a round, so walking away during the wait does
        // not move the explosion.
        place(ExplosionRespawm, PlayerPosition, i);
    }
}

}  // namespace game
