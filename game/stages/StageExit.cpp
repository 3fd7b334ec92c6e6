/*
 * Carries a stage from the touch on its exit to the load of its selection screen. onOverlapBegin
 * starts FinshStage, the sequence common to the modes, and then the hook onFinishStarted, where
 * some exits remove the character. The finishedRegister overrides pick which class-level register
 * the sequence raises; the selection buttons and lock overlays compare against those same
 * registers.
 */
#include "game/stages/StageExit.h"

#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"
#include "game/state/PlayerState.h"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}
}  // namespace

void StageExit::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Player" || finishing_) return;
    // Never set back to false, so one exit object finishes at most once.
    finishing_ = true;
    startRoutine(FinshStage());
    onFinishStarted();
}

engine::Routine StageExit::FinshStage() {
    int& finished = finishedRegister();
    // finished is a reference, so this writes the mode's register. With the register at 5,
    // replaying stage 3 leaves 5, while stage 6 makes it 6.
    if (stageNumber() >= finished) finished = stageNumber();
    show(Cool);
    show(ConfettiExplosion);
    if (PlayerState* hub = PlayerState::ps.get()) hub->save();
    co_await engine::waitSeconds(2.5f);
    world().loadSceneInBackground(selectionScene());
}

void CharacterLeavingExit::onFinishStarted() {
    engine::GameObject* character = Player.get();
    if (!character) return;
    // Spawned before the removal is requested, while the character's position can still be read.
    // An exit with no effect set still removes the character.
    if (Transform_Effect) world().spawn(Transform_Effect.name, character->transform.position());
    world().remove(*character, 0.1f);
}

int& GateFinish::finishedRegister() const { return SnacksStage::SnackFinsh; }
int& Colosseum::finishedRegister() const { return ColosseumStage::ColosseumFinsh; }
int& BossTime::finishedRegister() const { return BossStage::BossFinsh; }

}  // namespace game
