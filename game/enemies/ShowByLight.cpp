/*
 * Switches the platform object on and off as tagged areas enter and leave.
 */
#include "game/enemies/ShowByLight.h"

#include "engine/core/object.h"
#include "engine/physics/area.h"

namespace game {

void ShowByLight::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag == "light")
        if (engine::GameObject* platform = ShowPlatform.get()) platform->setActive(true);
}

// No count of lights is kept: with two overlapping, the first to leave hides the platform.
void ShowByLight::onOverlapEnd(engine::Area& other) {
    if (other.gameObject().tag == "light")
        if (engine::GameObject* platform = ShowPlatform.get()) platform->setActive(false);
}

}  // namespace game
