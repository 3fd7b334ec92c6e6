#pragma once
// Small pieces the enemies, their shots and the hazards share: stepping toward a
// point, the two ways an enemy turns to face the player, and finding the stage's
// health bar and the character.
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class HealthBarShrink;

// `from` moved toward `to` by at most maxStep units (never past it), in all three axes.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep);

// Mirror turning: the drawing faces left at a positive horizontal scale. When the
// player is on the side the enemy's back is to, the horizontal scale is negated and
// facingRight toggled.
void turnByMirror(engine::Transform& self, engine::Vec3 player, bool& facingRight);
// Rotate turning: the same rule, taking the pose (0, 0, -2) or (0, 180, -2) degrees.
// The slight tilt is part of both poses.
void turnByRotation(engine::Transform& self, engine::Vec3 player, bool& facingRight);

// The stage's health bar (the object named "healthbar"), or nullptr.
HealthBarShrink* findHealthBar(engine::World& world);
// The character (the first shown object tagged "Player"), or nullptr.
engine::GameObject* findPlayer(engine::World& world);

}  // namespace game
