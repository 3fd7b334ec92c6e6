#include "game/enemies/destroy.h"

#include "engine/core/world.h"

namespace game {

void destroy::onFrame() {
    if (removalScheduled_) return;  // the earliest request wins: once is enough
    removalScheduled_ = true;
    world().remove(gameObject(), life);
}

}  // namespace game
