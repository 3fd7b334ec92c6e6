/*
 * Reverses the body's gravity scale and turns the object half round for each press of X. onFrame
 * notes the press and onFixedStep takes it.
 */
#include "game/player/PlayerGravty.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"

namespace game {

void PlayerGravty::onStart() {
    rbody = gameObject().getComponent<engine::Body>();
    if (!rbody)
        engine::Log::error(gameObject().path() +
                           ": PlayerGravty needs a Body on its object; it does nothing");
}

void PlayerGravty::onFrame() { xPress.noteFrame(world(), world().input().keyPressed("X")); }

void PlayerGravty::onFixedStep() {
    if (xPress.take(world(), world().input().keyPressed("X"))) turnOver();
}

void PlayerGravty::turnOver() {
    engine::Body* body = rbody.get();
    if (!body) return;
    body->setGravityScale(-body->gravityScale());
    // top still holds the old state here, so it changes last: false turns to 180 degrees, true
    // back to 0.
    transform().setEulerAngles({0, 0, top ? 0.0f : 180.0f});
    top = !top;
}

}  // namespace game
