/*
 * Describes the stage components to the type registry: their names, fields, start orders and
 * callable operations. The templates register what a family of components shares and, except for
 * the locks, return the builder so that registerStages can chain on what is particular to one
 * type. Fields that a component works out for itself are left out.
 */
#include <string>

#include "engine/core/registry.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/LevelUp.h"
#include "game/stages/SnacksStage.h"
#include "game/stages/StageExit.h"
#include "game/stages/StageGoal.h"
#include "game/stages/StageLocks.h"
#include "game/stages/Timer.h"
#include "game/stages/register.h"

namespace game {

namespace {
// Exit must derive from StageExit, whose two celebration objects are registered here under the
// concrete type's name.
template <class Exit>
engine::TypeBuilder<Exit> addExit(engine::TypeRegistry& r, std::string name) {
    return r.add<Exit>(std::move(name))
        .field("Cool", &Exit::Cool)
        .field("ConfettiExplosion", &Exit::ConfettiExplosion);
}
// Builds on addExit, so such an exit has the celebration fields as well as its own two.
template <class Exit>
engine::TypeBuilder<Exit> addCharacterLeavingExit(engine::TypeRegistry& r, std::string name) {
    return addExit<Exit>(r, std::move(name))
        .field("Player", &Exit::Player)
        .field("Transform_Effect", &Exit::Transform_Effect);
}
template <class Selection>
engine::TypeBuilder<Selection> addSelection(engine::TypeRegistry& r, std::string name) {
    return r.add<Selection>(std::move(name))
        .field("requiredLevelFinshed", &Selection::requiredLevelFinshed)
        .field("MsgrequiredLevelFinshed", &Selection::MsgrequiredLevelFinshed)
        .field("loadingScreen", &Selection::loadingScreen)
        .field("slider", &Selection::slider);
}
template <class Locks>
void addLocks(engine::TypeRegistry& r, std::string name) {
    auto locks = r.add<Locks>(std::move(name));
    // Index 0 gives "LockStage2" and index 16 "LockStage18", so the names match the fields only
    // while kOverlays stays in stage order.
    for (size_t i = 0; i < StageLocks::kOverlays.size(); ++i)
        locks.field("LockStage" + std::to_string(i + 2), StageLocks::kOverlays[i]);
}
}  // namespace

// A stage starts LevelUp, then the hub (PlayerState, order 0), then Timer: the hub's
// load replaces LevelUp's starting level with the saved one, and the Timer's length,
// not the hub's, is the stage's time.
void registerStages(engine::TypeRegistry& r) {
    r.add<LevelUp>("LevelUp")
        .startOrder(-100)
        .field("levelUpBar", &LevelUp::levelUpBar)
        .field("currentLevel", &LevelUp::currentLevel)
        .field("levelUpEffect", &LevelUp::levelUpEffect);
    // Order 100 puts this after the hub's 0. The text field is not registered, because onStart
    // takes the label from the timer's own object.
    r.add<Timer>("Timer")
        .startOrder(100)
        .field("slider", &Timer::slider)
        .field("timeBar", &Timer::timeBar)
        .field("portal", &Timer::portal)
        .field("pets", &Timer::pets)
        .field("ApplyPets", &Timer::ApplyPets)
        .field("gameOver", &Timer::gameOver);
    // text may be left unset here, since onStart then looks for a label itself.
    r.add<StageGoal>("StageGoal")
        .field("timer", &StageGoal::timer)
        .field("text", &StageGoal::text)
        .field("showSeconds", &StageGoal::showSeconds);
    r.add<GameOverReason>("GameOverReason")
        .field("timer", &GameOverReason::timer)
        .field("text", &GameOverReason::text);

    // This SnackFinsh is the exit's own stage number, not the class-level register of the same
    // name in SnacksStage. Left at its default of 0, it could not raise a register that is already
    // 0 or more.
    addExit<GateFinish>(r, "GateFinish").field("SnackFinsh", &GateFinish::SnackFinsh);
    addCharacterLeavingExit<Colosseum>(r, "Colosseum")
        .field("ColosseumFinsh", &Colosseum::ColosseumFinsh);
    addCharacterLeavingExit<BossTime>(r, "BossTime")
        .field("BossTimeFinsh", &BossTime::BossTimeFinsh);

    // The operation takes the scene name as its string argument, so one button class serves every
    // stage of the mode.
    addSelection<SnacksStage>(r, "SnacksStage").op("Snacks", &SnacksStage::Snacks);
    addSelection<ColosseumStage>(r, "ColosseumStage").op("Colosseum", &ColosseumStage::Colosseum);
    // Only boss buttons have a ticket price and a label that explains the refusal.
    addSelection<BossStage>(r, "BossStage")
        .field("requiredTicket", &BossStage::requiredTicket)
        .field("waringText", &BossStage::waringText)
        .op("Bosses", &BossStage::Bosses);
    addLocks<SnackLock>(r, "SnackLock");
    addLocks<Colosseum_Lock>(r, "Colosseum_Lock");

    // timeLeft is a static member with no owning object, so it is registered as a class value and
    // not as a field of Timer.
    r.classValue("Timer.timeLeft", Timer::timeLeft, true);
}

}  // namespace game
