/*
 * Counts the stage's time down each frame, displays it, and settles the outcome at zero. timeLeft
 * is class-level: PlayerState::loadData also resets it, and lostOnTime reads it for both this
 * countdown and the game-over text.
 */
#include "game/stages/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/ui/SoundCue.h"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}
void clearStage() {
    if (PlayerState* hub = PlayerState::ps.get()) hub->EverthingDie();
}
}  // namespace

// Splits the value into its floor and the rest; only a rest of exactly 0.5 looks at whether the
// floor is even. For -0.5 the floor is -1, which is odd, so the result is 0.
float Timer::roundHalfToEven(float value) {
    const float below = std::floor(value);
    const float rest = value - below;
    if (rest > 0.5f) return below + 1;
    if (rest < 0.5f) return below;
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

bool Timer::lostOnTime() const {
    return ApplyPets && timeLeft <= 0 && petsCollect::PetsAmount < pets;
}

void Timer::onStart() {
    text = gameObject().getComponent<engine::TextLabel>();
    timeLeft = static_cast<float>(timeBar);
    if (PlayerState* hub = PlayerState::ps.get()) hub->timeBar = timeBar;
}

void Timer::onFrame() {
    timeLeft -= world().time().deltaTime;
    const float r = roundHalfToEven(timeLeft);
    if (engine::TextLabel* label = text.get()) {
        // Whole seconds; never "-0". Short enough for the label's inline buffer.
        char buf[48];
        const int len =
            std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : static_cast<double>(r));
        label->text.assign(buf, static_cast<size_t>(len));
    }
    if (engine::Slider* s = slider.get()) s->setValue(r);

    // Tests the exact time, not the rounded one: at 0.4 the label already reads 0 but the stage
    // goes on.
    if (timeLeft > 0) return;
    // Keeps the overrun from piling up over the frames, so time added later counts in full.
    timeLeft = 0;
    if (ApplyPets) {
        // Decided before clearStage removes the objects tagged "pets", so the clearing cannot
        // affect the result.
        const bool lost = lostOnTime();
        clearStage();
        show(lost ? gameOver : portal);
        if (lost) GameOverSound::Isdo = true;
    } else {
        show(portal);
        clearStage();
    }
}

}  // namespace game
