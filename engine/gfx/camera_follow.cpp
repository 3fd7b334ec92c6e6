#include "engine/gfx/camera_follow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"

namespace engine {

namespace {
// Slower than this the target keeps the side it last faced: standing, or turning
// in place, does not swing the view.
constexpr float kTurnSpeed = 0.5f;
// ln 20: after `lag` seconds 5% of the gap is left.
constexpr float kMostOfTheGap = 2.9957323f;
}  // namespace

void CameraFollow::onStart() {
    if (!(lag >= 0)) {
        Log::error(gameObject().path() + ": CameraFollow.lag must be 0 or more seconds; using 0");
        lag = 0;
    }
    if (!target) {
        Log::error(gameObject().path() + ": CameraFollow.target is not set; the camera stays");
        return;
    }
    GameObject* t = target.get();
    facing_ = t->transform.right().x < 0 ? -1 : 1;
    Vec2 at;
    if (goal(at)) {
        Vec3 p = transform().position();
        transform().setPosition({at.x, at.y, p.z});
    }
}

bool CameraFollow::goal(Vec2& out) {
    GameObject* t = target.get();
    if (!t || t->removed()) return false;  // gone from the moment its removal is asked
    if (const Body* body = t->getComponent<Body>()) {
        float vx = body->velocity().x;
        if (vx > kTurnSpeed) facing_ = 1;
        if (vx < -kTurnSpeed) facing_ = -1;
    } else {
        facing_ = t->transform.right().x < 0 ? -1 : 1;
    }
    Vec3 p = t->transform.position();
    out = {p.x + offset.x + lookAhead * static_cast<float>(facing_), p.y + offset.y};
    out.x = std::max(std::min(out.x, maxX), minX);
    out.y = std::max(out.y, minY);
    return true;
}

void CameraFollow::onFrame() {
    float dt = world().time().deltaTime;
    if (dt <= 0) return;
    Vec2 at;
    if (!goal(at)) return;
    Vec3 p = transform().position();
    float keep = lag > 0 ? std::exp(-kMostOfTheGap * dt / lag) : 0;
    transform().setPosition({at.x + (p.x - at.x) * keep, at.y + (p.y - at.y) * keep, p.z});
}

}  // namespace engine
