// What the page can read of the running game, for checking play from outside (the
// browser check in scripts/web-try): Module._game_state() returns a JSON text
//
//   {"frame": 812, "scene": "Snack1", "timeScale": 1,
//    "player": {"position": [x, y], "velocity": [vx, vy], "onScreen": [px, py]}}
//
// with the displayed frames so far, game time's scale (0 while the game is paused),
// and the character (the object named Player; null where the scene has none): its
// place and velocity in world units, and the point of the canvas it is drawn at, in
// device pixels from the top-left corner, as a screenshot of the page counts them.
// The text stays valid until the next call.
#include <emscripten.h>

#include <cstdio>

#include "app/browser_loop.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/physics/body.h"
#include "engine/services/services.h"

namespace {

engine::World* shown = nullptr;
char text[1024];

}  // namespace

void showWorldToPage(engine::World& world) { shown = &world; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* game_state() {
    if (!shown) return "null";
    engine::World& world = *shown;
    const engine::Time& time = world.time();
    int used = std::snprintf(text, sizeof text, R"({"frame": %llu, "scene": "%s", "timeScale": %g, "player": )",
                             static_cast<unsigned long long>(time.frameCount),
                             world.sceneName().c_str(), static_cast<double>(time.timeScale));
    const engine::GameObject* player = world.find("Player");
    const engine::Camera* camera = engine::Camera::main(world);
    if (!player || !camera) {
        std::snprintf(text + used, sizeof text - used, "null}");
        return text;
    }
    const engine::Vec3 at = player->transform.position();
    engine::Vec2 velocity;
    if (const engine::Body* body = player->getComponent<engine::Body>()) velocity = body->velocity();
    const engine::Vec2 screen = world.services().screen().size();
    const engine::Vec2 drawn = camera->worldToScreen({at.x, at.y}, screen);
    std::snprintf(text + used, sizeof text - used,
                  R"({"position": [%g, %g], "velocity": [%g, %g], "onScreen": [%g, %g]}})",
                  static_cast<double>(at.x), static_cast<double>(at.y),
                  static_cast<double>(velocity.x), static_cast<double>(velocity.y),
                  static_cast<double>(drawn.x), static_cast<double>(screen.y - drawn.y));
    return text;
}
