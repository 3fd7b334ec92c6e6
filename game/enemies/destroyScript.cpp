#include "game/enemies/destroyScript.h"

#include "engine/core/world.h"

namespace game {

void destroyScript::onFixedStep() {
    if (removalScheduled_) return;  // the earliest request wins: once is enough
    removalScheduled_ = true;
    world().remove(gameObject(), destroyTime);
}

}  // namespace game
