#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/ui/text_label.h"
#include "game/ui/ControllingCameraAspectScript.h"
#include "game/ui/Dailogue.h"
#include "game/ui/DailogueManger.h"
#include "game/ui/DailogueTrigger.h"
#include "game/ui/register.h"

namespace game {

void registerUi(engine::TypeRegistry& r) {
    r.add<ControllingCameraAspectScript>("ControllingCameraAspectScript");
    r.add<Dailogue>("Dailogue")
        .field("Dailoug_Name", &Dailogue::Dailoug_Name)
        .field("sentences", &Dailogue::sentences);
    r.add<DailogueManger>("DailogueManger")
        .field("Text_Name", &DailogueManger::Text_Name)
        .field("dailogue_Text", &DailogueManger::dailogue_Text)
        .field("Dailogue_Panel", &DailogueManger::Dailogue_Panel)
        .field("anotherScene", &DailogueManger::anotherScene)
        .field("stage", &DailogueManger::stage)
        .op("DisplayNextSentance", &DailogueManger::DisplayNextSentance)
        .op("EndDialogue", &DailogueManger::EndDialogue);
    r.add<DailogueTrigger>("DailogueTrigger")
        .field("dailogue", &DailogueTrigger::dailogue)
        .field("Dailogue_Panel", &DailogueTrigger::Dailogue_Panel)
        .field("Auto_Strat", &DailogueTrigger::Auto_Strat)
        .op("TriggerDialogue", &DailogueTrigger::TriggerDialogue);
}

}  // namespace game
