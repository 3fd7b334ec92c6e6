/*
 * Opens the dialogue panel and passes its conversation to the scene's DailogueManger, either when
 * called or from a delayed routine begun at start.
 */
#include "game/ui/DailogueTrigger.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/ui/Dailogue.h"
#include "game/ui/DailogueManger.h"

namespace game {

void DailogueTrigger::onStart() {
    if (Auto_Strat) startRoutine(StartDialogue());
}

engine::Routine DailogueTrigger::StartDialogue() {
    // The delay counts game time, so it does not advance while the time scale is 0.
    co_await engine::waitSeconds(kAutoStartDelay);
    TriggerDialogue();
}

void DailogueTrigger::TriggerDialogue() {
    if (engine::GameObject* panel = Dailogue_Panel.get()) panel->setActive(true);
    DailogueManger* manager = world().findComponent<DailogueManger>();
    const Dailogue* conversation = dailogue.get();
    // Both are needed to go on; when both are missing, the log names the manager.
    if (!manager || !conversation) {
        engine::Log::error("DailogueTrigger on \"" + gameObject().path() + "\": no " +
                           (manager ? "Dailogue to play" : "DailogueManger in the scene"));
        return;
    }
    manager->StartDailogue(*conversation);
}

}  // namespace game
