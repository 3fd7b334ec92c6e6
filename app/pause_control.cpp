/*
 * Stops the world by its time scale, through the scene's own menu where that works and directly
 * otherwise. ownPause_ remembers the direct case, so resume knows which of the two to undo.
 */
#include "app/pause_control.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/named_operation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/ui/UiScripts.h"

namespace {
constexpr const char* kMenu = "UiScripts";
}

engine::GameObject* PauseControl::pauseMenu() const {
    std::vector<game::UiScripts*> menus;
    world_.findComponents(menus);
    for (game::UiScripts* m : menus)
        if (m->enabled() && m->pauseMenu) return &m->gameObject();
    return nullptr;
}

void PauseControl::pause() {
    if (ownPause_) return;
    if (engine::GameObject* menu = pauseMenu()) {
        if (world_.time().timeScale == 0) return;  // already stopped by the game
        // With a non-empty result the direct stop below takes over.
        if (engine::callOperation(*menu, kMenu, "pause", {}).empty()) return;
    }
    ownPause_ = true;
    // Taken before the scale goes to 0, so resume brings a slowed game back at its own speed.
    savedScale_ = world_.time().timeScale;
    world_.time().timeScale = 0;
}

void PauseControl::resume() {
    if (ownPause_) {
        ownPause_ = false;
        world_.time().timeScale = savedScale_;
        return;
    }
    if (engine::GameObject* menu = pauseMenu(); menu && world_.time().timeScale == 0)
        engine::callOperation(*menu, kMenu, "contiue", {});
}
