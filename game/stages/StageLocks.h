#pragma once
// The lock overlays of a selection screen's stages 2 to 18 (stage 1 is always open).
// Half a second after the screen starts, the overlay of every stage n whose stage
// before it is finished (the mode's register at least n - 1) is hidden; an overlay is
// never shown again by this component.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace game {

class StageLocks : public engine::Component {
public:
    engine::Ref<engine::GameObject> LockStage2, LockStage3, LockStage4, LockStage5, LockStage6,
        LockStage7, LockStage8, LockStage9, LockStage10, LockStage11, LockStage12, LockStage13,
        LockStage14, LockStage15, LockStage16, LockStage17, LockStage18;

    // The overlays in stage order, LockStage2 first; registration names the fields
    // from this table.
    using Overlay = engine::Ref<engine::GameObject> StageLocks::*;
    static const std::array<Overlay, 17> kOverlays;

    void onStart() override;

protected:
    virtual int finished() const = 0;  // the mode's stage-finished register

private:
    engine::Routine LoadLocks();
};

// The snack selection screen's locks, opened by SnacksStage::SnackFinsh.
class SnackLock : public StageLocks {
protected:
    int finished() const override;
};

// The colosseum selection screen's locks, opened by ColosseumStage::ColosseumFinsh.
class Colosseum_Lock : public StageLocks {
protected:
    int finished() const override;
};

}  // namespace game
