#pragma once
// What every mode's exit shares: a trigger area that the character walks into. The
// first touch raises the mode's stage-finished register to this stage's number (never
// lowers it), shows the celebration and the confetti, writes the save file, and 2.5 s
// later starts loading the mode's selection scene in the background; the stage runs
// on until that scene replaces it. The register and the save come before the wait, so
// leaving the game during it keeps the finished stage.
//
// A second touch while the first is finishing is ignored: it would only save again and
// ask for the same scene again.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace game {

class StageExit : public engine::Component {
public:
    engine::Ref<engine::GameObject> Cool;               // celebration, hidden until touched
    engine::Ref<engine::GameObject> ConfettiExplosion;  // confetti, hidden until touched

    void onOverlapBegin(engine::Area& other) override;

protected:
    // The mode's stage-finished register, this stage's number in its mode, and the
    // mode's selection scene.
    virtual int& finishedRegister() const = 0;
    virtual int stageNumber() const = 0;
    virtual const char* selectionScene() const = 0;
    // Runs on the touch, right after the finishing routine's first part.
    virtual void onFinishStarted() {}

private:
    engine::Routine FinshStage();
    bool finishing_ = false;
};

// An exit that also takes the character off the stage: the effect appears where it
// stood and the character is removed 0.1 s after the touch.
class CharacterLeavingExit : public StageExit {
public:
    engine::Ref<engine::GameObject> Player;
    engine::TemplateRef Transform_Effect;

protected:
    void onFinishStarted() override;
};

// The exit of a snack stage; the character stays until the scene changes.
class GateFinish : public StageExit {
public:
    int SnackFinsh = 0;  // this stage's number among the snack stages

protected:
    int& finishedRegister() const override;
    int stageNumber() const override { return SnackFinsh; }
    const char* selectionScene() const override { return "Snacks"; }
};

// The exit of a colosseum stage.
class Colosseum : public CharacterLeavingExit {
public:
    int ColosseumFinsh = 0;  // this stage's number among the colosseum stages

protected:
    int& finishedRegister() const override;
    int stageNumber() const override { return ColosseumFinsh; }
    const char* selectionScene() const override { return "Colosseum"; }
};

// The exit of a boss stage.
class BossTime : public CharacterLeavingExit {
public:
    int BossTimeFinsh = 0;  // this stage's number among the boss stages

protected:
    int& finishedRegister() const override;
    int stageNumber() const override { return BossTimeFinsh; }
    const char* selectionScene() const override { return "Bosses"; }
};

}  // namespace game
