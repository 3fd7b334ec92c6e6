/*
 * Words two labels from the state of the stage's Timer: the goal banner at the start and the
 * reason on the game-over panel. The banner is worded once and then hidden, while the reason is
 * worded anew at each showing, because the outcome is only known by then.
 */
#include "game/stages/StageGoal.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"

namespace game {

namespace {

std::string pets(int n) { return std::to_string(n) + (n == 1 ? " pet" : " pets"); }

// What the stage asks of the player.
std::string goalOf(const Timer* timer) {
    // A requirement of 0 pets counts as no requirement, so the player is told to survive.
    if (timer && timer->ApplyPets && timer->pets > 0)
        return "Collect " + pets(timer->pets) + " before the time runs out";
    return "Survive until the time runs out";
}

}  // namespace

void StageGoal::onStart() {
    // A label that was set beforehand is kept; the search only fills an empty reference.
    if (!text) text = gameObject().getComponentInChildren<engine::TextLabel>();
    if (engine::TextLabel* label = text.get()) label->text = goalOf(timer.get());
    startRoutine(HideLater());
}

engine::Routine StageGoal::HideLater() {
    co_await engine::waitSeconds(showSeconds);
    gameObject().setActive(false);
}

void GameOverReason::onStart() {
    if (!text) text = gameObject().getComponent<engine::TextLabel>();
    say();
}

void GameOverReason::onShown() {
    // Before the start step, text may still be empty; onStart fills it and then words the reason
    // itself.
    if (started()) say();
}

void GameOverReason::say() {
    engine::TextLabel* label = text.get();
    if (!label) return;
    const Timer* t = timer.get();
    // PetsAmount can be negative (it begins at -1), so it is shown as at least 0. The noun follows
    // the requirement, not the count: "0 of 1 pet", "1 of 3 pets".
    if (t && t->lostOnTime())
        label->text = "Time's up: " + std::to_string(std::max(petsCollect::PetsAmount, 0)) +
                      " of " + pets(t->pets);
    else
        label->text = "Knocked out";
}

}  // namespace game
