#pragma once
// The size of the screen the game draws on, in pixels: the window's, or a set size in
// headless runs. Both sides are at least 1.
#include "engine/core/math.h"

namespace engine {

struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace engine
