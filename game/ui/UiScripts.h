#pragma once
// The menu and pause-panel actions. Pausing is the global time scale: 0 while the
// pause menu is up, 1 otherwise, so every timer and wait of the game stops with it.
// The scene change with the transition counts its wait in game time: pressed while
// paused, it waits until the time scale is raised.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class AudioSource;
class Slider;
struct SceneLoad;
}  // namespace engine

namespace game {

class UiScripts : public engine::Component {
public:
    static constexpr float kTransitionSeconds = 1;

    engine::Ref<engine::GameObject> pauseMenu;      // the pause panel
    engine::Ref<engine::Animator> transiction;      // the transition overlay's animator
    engine::Ref<engine::GameObject> loadingScreen;  // the loading panel
    engine::Ref<engine::Slider> slider;             // the loading bar
    engine::Ref<engine::AudioSource> Btn;           // the click on this object, found at start

    void onStart() override;

    void BtnSound();
    void pause();
    void contiue();
    // Loads the scene in the background, with no loading display; a pause ends.
    void Home(const std::string& stage);
    // Fires the transition, waits 1 s, then loads the scene behind the loading bar.
    void loadsecne(const std::string& stage);
    void Exit();

private:
    engine::Routine TransitionThenLoad(std::string stage);
};

}  // namespace game
