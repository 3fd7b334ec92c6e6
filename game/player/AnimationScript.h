#pragma once
// The character's animation: copies the movement and probe states into animator
// parameters every frame, passes on the input values and triggers Movement hands it,
// and mirrors the sprite to face left or right.
//
// The body (animator and sprite) is chosen when the stage starts, so they are looked
// up among the children 0.2 s of game time after start. Until then, and whenever
// they are gone, the operations remember what they were asked (the last axes, the
// side to face, each trigger fired) and hand it over as soon as the body is found.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Collision;
class Movement;

class AnimationScript : public engine::Component {
public:
    static constexpr float kBodyLookupDelay = 0.2f;  // seconds of game time after start

    engine::Ref<engine::Animator> anim;
    engine::Ref<Movement> move;   // among the parents, at start
    engine::Ref<Collision> coll;  // among the parents, at start
    // The side the sprite is drawn facing, 1 or -1: the sprite is mirrored whenever
    // the requested side differs from it.
    float flipDir = 1;
    engine::Ref<engine::SpriteRenderer> sr;

    void onStart() override;
    void onFrame() override;

    // Sets "HorizontalAxis", "VerticalAxis" and "VerticalVelocity".
    void SetHorizontalMovement(float x, float y, float yVel);
    void SetTrigger(const std::string& trigger);
    // Faces the sprite toward side (1 right, -1 left). While grabbing or sliding on a
    // wall it only turns the sprite away from the wall side it shows.
    void Flip(int side);

    // Whether the sprite is drawn mirrored. Before the sprite is known: whether it
    // will be, from the Flip calls so far; empty when nothing is known yet.
    std::optional<bool> spriteFlipped() const;

private:
    engine::Routine takeBody();
    void setStateParameters();
    void handOver();

    struct Axes {
        float x = 0, y = 0, yVel = 0;
        bool set = false;
    };
    Axes axes_;
    std::optional<bool> flipped_;        // the last mirroring asked for
    std::vector<std::string> triggers_;  // fired before the animator was known, each once
};

}  // namespace game
