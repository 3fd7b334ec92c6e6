#include "engine/core/registry.h"
#include "game/stages/LevelUp.h"
#include "game/stages/StageGoal.h"
#include "game/stages/Timer.h"
#include "game/stages/register.h"

namespace game {

// A stage starts LevelUp, then the hub (PlayerState, order 0), then Timer: the hub's
// load replaces LevelUp's starting level with the saved one, and the Timer's length,
// not the hub's, is the stage's time.
void registerStages(engine::TypeRegistry& r) {
    r.add<LevelUp>("LevelUp")
        .startOrder(-100)
        .field("levelUpBar", &LevelUp::levelUpBar)
        .field("currentLevel", &LevelUp::currentLevel)
        .field("levelUpEffect", &LevelUp::levelUpEffect);
    r.add<Timer>("Timer")
        .startOrder(100)
        .field("slider", &Timer::slider)
        .field("timeBar", &Timer::timeBar)
        .field("portal", &Timer::portal)
        .field("pets", &Timer::pets)
        .field("ApplyPets", &Timer::ApplyPets)
        .field("gameOver", &Timer::gameOver);
    r.add<StageGoal>("StageGoal")
        .field("timer", &StageGoal::timer)
        .field("text", &StageGoal::text)
        .field("showSeconds", &StageGoal::showSeconds);
    r.add<GameOverReason>("GameOverReason")
        .field("timer", &GameOverReason::timer)
        .field("text", &GameOverReason::text);

    r.classValue("Timer.timeLeft", Timer::timeLeft, true);
}

}  // namespace game
