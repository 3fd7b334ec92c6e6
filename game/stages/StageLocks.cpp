/*
 * Hides the lock overlays of the stages that the player's progress has opened. The base class does
 * the waiting and the walk through the overlay table; a derived class only supplies its mode's
 * register through finished().
 */
#include "game/stages/StageLocks.h"

#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"

namespace game {

// The order is a rule: LoadLocks takes the stage number from the position, so a swapped pair would
// unlock the wrong stages.
const std::array<StageLocks::Overlay, 17> StageLocks::kOverlays = {
    &StageLocks::LockStage2,  &StageLocks::LockStage3,  &StageLocks::LockStage4,
    &StageLocks::LockStage5,  &StageLocks::LockStage6,  &StageLocks::LockStage7,
    &StageLocks::LockStage8,  &StageLocks::LockStage9,  &StageLocks::LockStage10,
    &StageLocks::LockStage11, &StageLocks::LockStage12, &StageLocks::LockStage13,
    &StageLocks::LockStage14, &StageLocks::LockStage15, &StageLocks::LockStage16,
    &StageLocks::LockStage17, &StageLocks::LockStage18};

void StageLocks::onStart() { startRoutine(LoadLocks()); }

engine::Routine StageLocks::LoadLocks() {
    co_await engine::waitSeconds(0.5f);
    // Read after the wait, so a register changed during that half second still counts.
    const int open = finished();
    for (size_t i = 0; i < kOverlays.size(); ++i) {
        // Index 0 is stage 2. With open at 3, stages 2, 3 and 4 lose their overlays, and stage 5,
        // which needs 4, keeps its own.
        const int stage = static_cast<int>(i) + 2;
        if (open < stage - 1) continue;
        if (engine::GameObject* overlay = (this->*kOverlays[i]).get()) overlay->setActive(false);
    }
}

int SnackLock::finished() const { return SnacksStage::SnackFinsh; }
int Colosseum_Lock::finished() const { return ColosseumStage::ColosseumFinsh; }

}  // namespace game
