#pragma once
// Conversions between world objects' transforms and Box2D's planar poses. Physics sees
// the xy plane only: an object's angle is the direction of its rotated x axis there.
#include <box2d/b2_math.h>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Unit direction in the xy plane of an axis turned by a rotation; `fallback` when the
// rotation turns the axis along the viewing direction.
b2Vec2 planarAxis(Quat rotation, Vec3 axis, b2Vec2 fallback);

// The object's world position and angle (radians) in the xy plane.
b2Transform planarPose(const Transform& t);

// Turns a world rotation about the viewing axis by `radians`, keeping any flip it has.
Quat turnedAboutZ(Quat rotation, float radians);

}  // namespace engine
