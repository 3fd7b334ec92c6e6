/*
 * Switches the object in `ShowLiser` off and on as areas tagged "light" begin and end their
 * overlap; other tags and an empty reference do nothing.
 */
#include "game/enemies/liaserScript.h"

#include "engine/core/object.h"
#include "engine/physics/area.h"

namespace game {

void liaserScript::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag == "light")
        if (engine::GameObject* beam = ShowLiser.get()) beam->setActive(false);
}

void liaserScript::onOverlapEnd(engine::Area& other) {
    if (other.gameObject().tag == "light")
        if (engine::GameObject* beam = ShowLiser.get()) beam->setActive(true);
}

}  // namespace game
