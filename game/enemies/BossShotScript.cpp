/*
 * Compares the tag of whatever the shot solidly hits and removes its own object on a match; other
 * contacts change nothing.
 */
#include "game/enemies/BossShotScript.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"

namespace game {

void BossShotScript::onContactBegin(const engine::Contact& contact) {
    const std::string& tag = contact.other.gameObject().tag;
    if (tag == "Player" || tag == "Ground") world().remove(gameObject());
}

}  // namespace game
