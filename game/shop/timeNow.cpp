/*
 * PlayAD assigns the captured time instead of adding it: 60 captured and 5 left gives 60, not 65.
 */
#include "game/shop/timeNow.h"

#include "engine/core/object.h"
#include "game/stages/Timer.h"
#include "game/state/PlayerState.h"

namespace game {

void timeNow::onStart() { timeN = Timer::timeLeft; }

void timeNow::PlayAD() {
    Timer::timeLeft = timeN;
    if (PlayerState* hub = PlayerState::ps.get()) hub->everyThingback();
    gameObject().setActive(false);
}

}  // namespace game
