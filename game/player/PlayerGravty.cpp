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

void PlayerGravty::onFrame() {
    // A press in a frame whose fixed steps have all run (or that had none) waits for
    // the next step.
    engine::World& w = world();
    if (w.input().keyPressed("X") && pressHandledFrame_ != w.time().frameCount)
        pressWaiting_ = true;
}

void PlayerGravty::onFixedStep() {
    engine::World& w = world();
    const uint64_t frame = w.time().frameCount;
    const bool pressedNow = w.input().keyPressed("X") && pressHandledFrame_ != frame;
    if (!pressWaiting_ && !pressedNow) return;
    pressWaiting_ = false;
    pressHandledFrame_ = frame;
    turnOver();
}

void PlayerGravty::turnOver() {
    engine::Body* body = rbody.get();
    if (!body) return;
    body->setGravityScale(-body->gravityScale());
    transform().setEulerAngles({0, 0, top ? 0.0f : 180.0f});
    top = !top;
}

}  // namespace game
