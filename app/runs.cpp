#include "app/runs.h"

#include <cstdio>

#include "engine/core/world.h"

int fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 2;
}

// A refused scene has already said why, in one error line on the console.
bool loadFirstScene(engine::World& world, const std::string& scene) {
    return world.loadSceneNow(scene);
}
