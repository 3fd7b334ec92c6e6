#pragma once
// Showing and hiding an object a boss names in the scene, which may be unset.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace game {

inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace game
