#include "game/ui/UiScripts.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/services/services.h"
#include "engine/ui/slider.h"
#include "game/ui/scene_names.h"

namespace game {

namespace {
// The background loader reports at most 0.9 until the new scene takes over.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void UiScripts::onStart() { Btn = gameObject().getComponent<engine::AudioSource>(); }

void UiScripts::BtnSound() {
    if (engine::AudioSource* click = Btn.get()) click->play();
}

void UiScripts::pause() {
    if (engine::GameObject* menu = pauseMenu.get()) menu->setActive(true);
    world().time().timeScale = 0;
}

void UiScripts::contiue() {
    if (engine::GameObject* menu = pauseMenu.get()) menu->setActive(false);
    world().time().timeScale = 1;
}

void UiScripts::Home(const std::string& stage) {
    if (!inBuildList(world(), stage)) return;
    // Leaving from the pause menu must not carry the pause into the next scene, whose
    // waits would never end.
    world().time().timeScale = 1;
    world().loadSceneInBackground(stage);
}

void UiScripts::loadsecne(const std::string& stage) {
    if (inBuildList(world(), stage)) startRoutine(TransitionThenLoad(stage));
}

engine::Routine UiScripts::TransitionThenLoad(std::string stage) {
    if (engine::Animator* overlay = transiction.get()) overlay->setTrigger("Start");
    co_await engine::waitSeconds(kTransitionSeconds);
    if (engine::GameObject* screen = loadingScreen.get()) screen->setActive(true);
    std::shared_ptr<engine::SceneLoad> load = world().loadSceneInBackground(stage);
    // The new scene ends this routine with the old scene; a refused one ends the wait.
    while (load && !load->done && !load->failed) {
        if (engine::Slider* bar = slider.get())
            bar->setValue(std::clamp(load->progress / kLoadedProgress, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    // A refused scene (it said why in the log) leaves the player on this one, which
    // must not stay covered.
    if (!load || load->failed) {
        if (engine::GameObject* screen = loadingScreen.get()) screen->setActive(false);
        if (engine::Animator* overlay = transiction.get()) overlay->setTrigger("End");
    }
}

void UiScripts::Exit() { world().services().quit(); }

}  // namespace game
