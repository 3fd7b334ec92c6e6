/*
 * Carries out the start-menu and game-over buttons by handing each action to the world or its
 * services, and raises a shared cue flag while the pointer is over its object.
 */
#include "game/ui/CanvasScript.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/pointer.h"
#include "game/ui/SoundCue.h"
#include "game/ui/scene_names.h"

namespace game {

void CanvasScript::onFrame() {
    if (engine::pointerOverObject(gameObject(), world().input().pointer())) btnSound::Isdo = true;
}

void CanvasScript::QuitGame() { world().services().quit(); }

void CanvasScript::StartGame() {
    // A build whose scene list lacks this scene ignores the press instead of attempting the load.
    if (inBuildList(world(), kGameScene)) world().loadScene(kGameScene);
}

void CanvasScript::Replay() {
    world().loadScene(world().sceneBuildIndex());
    if (engine::GameObject* panel = GameOverMenu.get()) panel->setActive(false);
}

void CanvasScript::patreonbutton() { world().services().openUrl(supportPageUrl); }

void CanvasScript::youtubebutton() { world().services().openUrl(videoChannelUrl); }

}  // namespace game
