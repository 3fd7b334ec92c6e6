/*
 * Gives the stage buttons their shared steps: checking that a stage exists, showing the refusal
 * panel, and loading with a progress bar. A button calls stageBuilt before it starts
 * LoadAsynchronously.
 */
#include "game/stages/StageSelection.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

bool StageSelection::stageBuilt(std::string_view scene) const {
    if (world().project().sceneIndex(scene) >= 0) return true;
    engine::Log::info(gameObject().path() + ": stage \"" + std::string(scene) +
                      "\" is not built yet");
    return false;
}

void StageSelection::showMessage() const {
    if (engine::GameObject* panel = MsgrequiredLevelFinshed.get()) panel->setActive(true);
}

// The name is taken by value so that the routine keeps its own copy while it is suspended between
// frames.
engine::Routine StageSelection::LoadAsynchronously(std::string name) {
    if (engine::GameObject* screen = loadingScreen.get()) screen->setActive(true);
    const std::shared_ptr<engine::SceneLoad> load = world().loadSceneInBackground(name);
    while (!load->done) {
        // Tested on every pass, so a refused load ends the routine instead of waiting on.
        if (load->failed) {
            if (engine::GameObject* screen = loadingScreen.get()) screen->setActive(false);
            co_return;
        }
        // A progress of 0.45 sets the bar to 0.5; 0.9 or more fills it.
        if (engine::Slider* bar = slider.get())
            bar->setValue(std::clamp(load->progress / 0.9f, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
}

}  // namespace game
