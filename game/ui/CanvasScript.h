#pragma once
// The start-menu and game-over actions: start, quit, replay and the two outside web
// pages. While the pointer is over its own object it raises the button-sound cue
// every frame.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class CanvasScript : public engine::Component {
public:
    static constexpr const char* kGameScene = "Game";

    engine::Ref<engine::GameObject> GameOverMenu;  // the game-over panel
    // The two outside pages, settings of the build being shipped; only http and https
    // addresses open, in the system's browser.
    std::string supportPageUrl;
    std::string videoChannelUrl;

    void onFrame() override;

    void QuitGame();
    void StartGame();
    // Reloads the current scene by its build index (its hub reloads the save), then
    // hides the game-over panel.
    void Replay();
    void patreonbutton();
    void youtubebutton();
};

}  // namespace game
