/*
 * Waits in a routine, then changes scene only if the build list holds the name.
 */
#include "game/ui/logoScript.h"

#include "engine/core/world.h"
#include "game/ui/scene_names.h"

namespace game {

void logoScript::onStart() { startRoutine(LoadNext()); }

engine::Routine logoScript::LoadNext() {
    co_await engine::waitSeconds(kShowSeconds);
    if (inBuildList(world(), SceneName)) world().loadScene(SceneName);
}

}  // namespace game
