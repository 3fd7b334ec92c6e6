/*
 * One routine starts an endless show-and-hide routine for each platform, staggered by cycleTime.
 */
#include "game/enemies/PlatformManager.h"

#include "engine/core/object.h"

namespace game {

void PlatformManager::onStart() {
    numberOfPlatforms = static_cast<int>(platforms.size());
    // With three platforms and cycleTime 2, each shows for 2 s and hides for 4; a lone one uses 1,
    // as n - 1 would leave it no hidden time.
    toggleTime = numberOfPlatforms == 1 ? 1 : numberOfPlatforms - 1;
    startRoutine(startCycles());
}

engine::Routine PlatformManager::startCycles() {
    for (size_t i = 0; i < platforms.size(); ++i) {
        startRoutine(cycle(platforms[i]));
        co_await engine::waitSeconds(cycleTime);
    }
}

engine::Routine PlatformManager::cycle(engine::Ref<engine::GameObject> platform) {
    for (;;) {
        if (engine::GameObject* p = platform.get()) p->setActive(true);
        co_await engine::waitSeconds(cycleTime);
        if (engine::GameObject* p = platform.get()) p->setActive(false);
        co_await engine::waitSeconds(cycleTime * static_cast<float>(toggleTime));
    }
}

}  // namespace game
