#pragma once
// Starts one conversation on the scene's dialogue box: by its operation
// TriggerDialogue, or by itself 0.2 s of game time after it starts when Auto_Strat
// is set (a boss shows a hidden object carrying one to open its dialogue).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class Dailogue;

class DailogueTrigger : public engine::Component {
public:
    static constexpr float kAutoStartDelay = 0.2f;  // seconds of game time

    engine::Ref<Dailogue> dailogue;
    engine::Ref<engine::GameObject> Dailogue_Panel;
    bool Auto_Strat = false;

    void onStart() override;
    void TriggerDialogue();

private:
    engine::Routine StartDialogue();
};

}  // namespace game
