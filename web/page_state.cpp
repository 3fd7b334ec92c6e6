// What the page can read of the running game, for checking play from outside (the
// browser check in scripts/web-try): Module._game_state() returns a JSON text
//
//   {"frame": 812, "scene": "Snack1", "timeScale": 1,
//    "camera": {"position": [x, y], "unitPixels": 61},
//    "player": {"position": [x, y], "velocity": [vx, vy], "onScreen": [px, py]}}
//
// with the displayed frames so far, game time's scale (0 while the game is paused),
// the main camera (where it looks, and how many pixels one world unit spans), and the
// character (the object named Player): its place and velocity in world units, and the
// point of the canvas it is drawn at. Pixels are device pixels from the canvas's
// top-left corner, as a screenshot of the page counts them. "camera" and "player" are
// null where the scene has none. The text stays valid until the next call.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <emscripten.h>

#include "app/browser_loop.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/physics/body.h"
#include "engine/services/services.h"

namespace {

engine::World* shown = nullptr;
char text[1024];
int used = 0;  // of text

// Adds to the text, cut short (never past its end) where it would not fit.
__attribute__((format(printf, 1, 2))) void append(const char* format, ...) {
    const int room = static_cast<int>(sizeof text) - used;
    if (room <= 1) return;
    va_list values;
    va_start(values, format);
    used += std::min(room - 1, std::vsnprintf(text + used, room, format, values));
    va_end(values);
}

}  // namespace

void showWorldToPage(engine::World& world) { shown = &world; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* game_state() {
    if (!shown) return "null";
    engine::World& world = *shown;
    used = 0;
    const engine::Time& time = world.time();
    append(R"({"frame": %llu, "scene": "%s", "timeScale": %g)",
           static_cast<unsigned long long>(time.frameCount), world.sceneName().c_str(),
           static_cast<double>(time.timeScale));
    const engine::Camera* camera = engine::Camera::main(world);
    const engine::GameObject* player = world.find("Player");
    if (!camera) {
        append(R"(, "camera": null, "player": null})");
        return text;
    }
    const engine::Vec2 screen = world.services().screen().size();
    const engine::Vec3 eye = camera->transform().position();
    const float unitPixels =
        camera->worldToScreen({0, 1}, screen).y - camera->worldToScreen({0, 0}, screen).y;
    append(R"(, "camera": {"position": [%g, %g], "unitPixels": %g})", static_cast<double>(eye.x),
           static_cast<double>(eye.y), static_cast<double>(unitPixels));
    if (!player) {
        append(R"(, "player": null})");
        return text;
    }
    const engine::Vec3 at = player->transform.position();
    engine::Vec2 velocity;
    if (const engine::Body* body = player->getComponent<engine::Body>())
        velocity = body->velocity();
    const engine::Vec2 drawn = camera->worldToScreen({at.x, at.y}, screen);
    append(R"(, "player": {"position": [%g, %g], "velocity": [%g, %g], "onScreen": [%g, %g]}})",
           static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(velocity.x),
           static_cast<double>(velocity.y), static_cast<double>(drawn.x),
           static_cast<double>(screen.y - drawn.y));
    return text;
}
