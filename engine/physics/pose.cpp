#include "engine/physics/pose.h"

#include <cmath>

namespace engine {

b2Vec2 planarAxis(Quat rotation, Vec3 axis, b2Vec2 fallback) {
    Vec3 a = rotation * axis;
    b2Vec2 v(a.x, a.y);
    return v.Normalize() > 1e-6f ? v : fallback;
}

b2Transform planarPose(const Transform& t) {
    Vec3 p = t.position();
    b2Vec2 right = planarAxis(t.rotation(), {1, 0, 0}, {1, 0});
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(std::atan2(right.y, right.x)));
}

Quat turnedAboutZ(Quat rotation, float radians) {
    Quat q = Quat::axisAngle({0, 0, 1}, radians * kRadToDeg) * rotation;
    // Renormalised: a body that spins for minutes must not grow or shrink its object.
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace engine
