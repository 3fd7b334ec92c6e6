#include "game/enemies/boss2Enemyshot.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/enemies/BoomEmoji.h"

namespace game {

void boss2Enemyshot::onFrame() {
    translateInOwnAxes(transform(), transform().up(), speed * world().time().deltaTime);
    if (!removalScheduled_) {  // the earliest request wins: once is enough
        removalScheduled_ = true;
        world().remove(gameObject(), kLifetime);
    }
}

}  // namespace game
