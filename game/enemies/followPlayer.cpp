/*
 * Finds the character once at the start and steps toward their current position on each frame.
 */
#include "game/enemies/followPlayer.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void followPlayer::onStart() { target = findPlayer(world()); }

void followPlayer::onFrame() {
    engine::GameObject* player = target.get();
    // This also covers a start at which no character was found: the object goes on its first
    // frame.
    if (!player) {
        world().remove(gameObject());
        return;
    }
    transform().setPosition(moveTowards(transform().position(), player->transform.position(),
                                        speed * world().time().dt()));
}

}  // namespace game
