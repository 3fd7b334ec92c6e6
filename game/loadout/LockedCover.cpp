#include "game/loadout/LockedCover.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/class_values.h"

namespace game {

void LockedCover::onStart() {
    for (const engine::ClassValueInfo& v : classValues())
        if (v.isRegister && v.name == unlockedBy && v.read().is_boolean()) flag_ = &v;
    if (!flag_)
        engine::Log::error("LockedCover on \"" + gameObject().path() + "\": \"" + unlockedBy +
                           "\" is no unlock register");
    onFrame();
}

// Each frame, so that an unlock won on the same screen shows at once.
void LockedCover::onFrame() {
    engine::GameObject* lock = cover.get();
    if (!lock || !flag_) return;
    const bool locked = !flag_->read().get<bool>();
    if (lock->activeSelf() != locked) lock->setActive(locked);
}

}  // namespace game
