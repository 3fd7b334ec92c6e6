#pragma once
// Pausing from outside the game: a pause key, the HUD's pause button, the window
// losing focus or the app going to the background. A scene with a pause menu
// (a UiScripts component that names its pause panel) gets its own menu through UiScripts.pause and
// resumes with its continue button or another press of the pause key; a scene without one is
// stopped by the window itself, which shows a card until the player resumes.
namespace engine {
class World;
class GameObject;
}  // namespace engine

class PauseControl {
public:
    explicit PauseControl(engine::World& world) : world_(world) {}

    void pause();
    // A pause key while paused, or a tap on the window's card.
    void resume();
    // Whether the window itself stopped the game (it draws the card and keeps the
    // game's controls still).
    bool ownPause() const { return ownPause_; }

private:
    engine::GameObject* pauseMenu() const;

    engine::World& world_;
    bool ownPause_ = false;
    float savedScale_ = 1;
};
