#pragma once
// The stage's goal, said when the stage starts: "Collect 3 pets before the time runs
// out" where the stage timer requires pets, else "Survive until the time runs out".
// It sits on the banner object; the banner is hidden again after a few seconds of
// play.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text_label.h"

namespace game {

class Timer;

class StageGoal : public engine::Component {
public:
    engine::Ref<Timer> timer;             // the stage timer, whose pets are the goal
    engine::Ref<engine::TextLabel> text;  // the banner's text: its own object or a child
    float showSeconds = 3;                // of game time, from the stage's start

    void onStart() override;

private:
    engine::Routine HideLater();
};

// Says on the game-over panel why the stage ended: "Time's up: 1 of 3 pets" when the
// clock ran out on a stage whose pets were not all found, "Knocked out" otherwise. On
// a label of the panel; it words the reason each time the panel is shown.
class GameOverReason : public engine::Component {
public:
    engine::Ref<Timer> timer;             // the stage timer
    engine::Ref<engine::TextLabel> text;  // its own object's label

    void onStart() override;
    void onShown() override;

private:
    void say();
};

}  // namespace game
