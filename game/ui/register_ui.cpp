/*
 * Makes the menu, dialogue and sound-cue components known to the type registry by name. Each add
 * names a component type, and the chained field and op calls bind strings to its member variables
 * and to the methods that can be called by name. The strings are separate from the C++
 * identifiers, so renaming a member in code does not change the name it is registered under. State
 * that lives in statics, not in a component, goes in through classValue.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/gfx/animator.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/ui/CanvasScript.h"
#include "game/ui/ControllingCameraAspectScript.h"
#include "game/ui/ControlsLayout.h"
#include "game/ui/Dailogue.h"
#include "game/ui/DailogueManger.h"
#include "game/ui/DailogueTrigger.h"
#include "game/ui/GameSettings.h"
#include "game/ui/SaveReplayButton.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SoundCue.h"
#include "game/ui/TransitionFade.h"
#include "game/ui/UiScripts.h"
#include "game/ui/logoScript.h"
#include "game/ui/register.h"

namespace game {

void registerUi(engine::TypeRegistry& r) {
    r.add<ControllingCameraAspectScript>("ControllingCameraAspectScript");
    r.add<ControlsLayout>("ControlsLayout");
    r.add<logoScript>("logoScript").field("SceneName", &logoScript::SceneName);
    // Btn has no field here because onStart takes it from the object itself, replacing whatever it
    // held. Home and loadsecne are the two ops here that take an argument, the scene's name.
    r.add<UiScripts>("UiScripts")
        .field("pauseMenu", &UiScripts::pauseMenu)
        .field("transiction", &UiScripts::transiction)
        .field("loadingScreen", &UiScripts::loadingScreen)
        .field("slider", &UiScripts::slider)
        .op("BtnSound", &UiScripts::BtnSound)
        .op("pause", &UiScripts::pause)
        .op("contiue", &UiScripts::contiue)
        .op("Home", &UiScripts::Home)
        .op("loadsecne", &UiScripts::loadsecne)
        .op("Exit", &UiScripts::Exit);
    r.add<SaveReplayButton>("SaveReplayButton")
        .field("label", &SaveReplayButton::label)
        .op("Save", &SaveReplayButton::Save);
    // The length set here is independent of UiScripts::kTransitionSeconds: with seconds at 2, the
    // cover is only about half way up when the 1 s wait ends and the loading screen appears.
    r.add<TransitionFade>("TransitionFade")
        .field("cover", &TransitionFade::cover)
        .field("seconds", &TransitionFade::seconds);
    r.add<CanvasScript>("CanvasScript")
        .field("GameOverMenu", &CanvasScript::GameOverMenu)
        .field("supportPageUrl", &CanvasScript::supportPageUrl)
        .field("videoChannelUrl", &CanvasScript::videoChannelUrl)
        .op("QuitGame", &CanvasScript::QuitGame)
        .op("StartGame", &CanvasScript::StartGame)
        .op("Replay", &CanvasScript::Replay)
        .op("patreonbutton", &CanvasScript::patreonbutton)
        .op("youtubebutton", &CanvasScript::youtubebutton);
    // The three ops take the setting's name as their argument, so one op serves several settings.
    r.add<SettingsMenu>("SettingsMenu")
        .field("soundText", &SettingsMenu::soundText)
        .field("musicText", &SettingsMenu::musicText)
        .field("sizeText", &SettingsMenu::sizeText)
        .field("opacityText", &SettingsMenu::opacityText)
        .field("sideText", &SettingsMenu::sideText)
        .field("fullscreenText", &SettingsMenu::fullscreenText)
        .field("bindings", &SettingsMenu::bindings)
        .op("Raise", &SettingsMenu::Raise)
        .op("Lower", &SettingsMenu::Lower)
        .op("Toggle", &SettingsMenu::Toggle);
    // Each cue class derives from its own SoundCue instantiation and so has its own Isdo: raising
    // one leaves the others as they were.
    r.add<btnSound>("btnSound");
    r.add<enemySound>("enemySound");
    r.add<jwelSound>("jwelSound");
    r.add<GameOverSound>("GameOverSound");

    // The settings in force and the sound cues' flags outlive scenes.
    r.classValue({"GameSettings.current", false,
                  [] { return nlohmann::json(GameSettings::current == GameSettings{}); },
                  [] {
                      GameSettings::current = {};
                      // Runs after the assignment, so that it works from the defaults and not from
                      // the settings they replace.
                      GameSettings::current.applySound();
                  }});
    r.classValue("btnSound.Isdo", btnSound::Isdo);
    r.classValue("enemySound.Isdo", enemySound::Isdo);
    r.classValue("jwelSound.Isdo", jwelSound::Isdo);
    r.classValue("GameOverSound.Isdo", GameOverSound::Isdo);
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
