/*
 * Works out a velocity each frame and applies it in each physics step, so changes to speed or
 * direction take effect from the next frame.
 */
#include "game/player/MoveScript.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"

namespace game {

void MoveScript::onStart() {
    body_ = gameObject().getComponent<engine::Body>();
    if (!body_)
        engine::Log::error(gameObject().path() +
                           ": MoveScript needs a Body on its object; it does nothing");
}

void MoveScript::onFrame() { movement = {speed.x * direction.x, speed.y * direction.y}; }

void MoveScript::onFixedStep() {
    // Replaces the whole velocity, so what gravity or a push added since the last step is lost.
    if (engine::Body* b = body_.get()) b->setVelocity(movement);
}

}  // namespace game
