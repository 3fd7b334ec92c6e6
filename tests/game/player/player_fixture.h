#pragma once
// A small arena for the character's components: flat ground with its top at y = 0, a
// high wall whose left face is at x = 5, and the character standing at the origin with
// the scene values of the real arenas.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/player/AnimationScript.h"
#include "game/player/BetterJumping.h"
#include "game/player/Collision.h"
#include "game/player/Movement.h"
#include "support/game_fixture.h"

namespace testsupport {

class PlayerFixture : public GameFixture {
protected:
    static constexpr float kStandY = 0.75f;  // the character's centre standing on the ground
    static constexpr float kWallFace = 5;    // the wall's left face
    static constexpr float kNextToWall = kWallFace - 0.41f;

    PlayerFixture() { setProject(R"({"scenes": [], "layers": ["Default", "Ground", "Player"]})"); }

    // The character as the arenas have it; `extra` adds keys to its Movement.
    static std::string character(float x, float y, const std::string& extra = "") {
        return R"({"name": "Player", "tag": "Player", "layer": "Player", "position": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(],
            "components": [
                {"type": "Body", "bodyType": "dynamic", "gravityScale": 3, "freezeRotation": true},
                {"type": "CapsuleArea", "size": [0.8, 1.5], "friction": 0},
                {"type": "Collision", "groundLayer": ["Ground"], "collisionRadius": 0.2,
                 "bottomOffset": [0, -0.75], "rightOffset": [0.42, 0], "leftOffset": [-0.42, 0]},
                {"type": "Movement", "speed": 7, "jumpForce": 13, "slideSpeed": 3,
                 "canMove": true, "jumpParticle": "@Player/JumpFx",
                 "dashParticle": "@Player/DashFx", "slideParticle": "@Player/SlideSide/SlideFx")" +
               extra + R"(},
                {"type": "BetterJumping"}],
            "children": [
                {"name": "Visual", "components": [{"type": "AnimationScript", "flipDir": 1}],
                 "children": [{"name": "Base", "components": [
                     {"type": "Animator"}, {"type": "SpriteRenderer", "size": [0.8, 1.5]}]}]},
                {"name": "JumpFx", "components": [{"type": "ParticleEffect"}]},
                {"name": "DashFx", "components": [{"type": "ParticleEffect", "loop": true}]},
                {"name": "SlideSide", "children": [{"name": "SlideFx", "position": [0.45, 0],
                    "components": [{"type": "ParticleEffect", "loop": true}]}]}]})";
    }

    static std::string arena(const std::string& objects) {
        return R"({"objects": [
            {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -0.5],
             "components": [{"type": "BoxArea", "size": [60, 1]}]},
            {"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [5.5, 10],
             "components": [{"type": "BoxArea", "size": [1, 20]}]},
            )" +
               objects + "]}";
    }

    // Loads the arena with the character at (x, y).
    void loadPlayer(float x = 0, float y = kStandY, const std::string& extra = "") {
        loadScene(arena(character(x, y, extra)));
    }
    void loadScene(const std::string& json) {
        if (!world) {
            makeGameWorld();
            world->setFrameStartHook([this](engine::World& w) {
                for (auto& [name, down, key] : edges_)
                    key ? w.input().setKey(name, down) : w.input().setButton(name, down);
                edges_.clear();
            });
        }
        loadInline(json);
    }

    // Buttons and keys change at the start of the next frame, as the player's hands
    // change them: a press or release shows for that one frame.
    void press(const std::string& button) { edges_.push_back({button, true, false}); }
    void release(const std::string& button) { edges_.push_back({button, false, false}); }
    void pressKey(const std::string& key) { edges_.push_back({key, true, true}); }
    void releaseKey(const std::string& key) { edges_.push_back({key, false, true}); }

    engine::Input& input() { return world->input(); }
    game::Movement& move() { return *object("Player").getComponent<game::Movement>(); }
    game::Collision& coll() { return *object("Player").getComponent<game::Collision>(); }
    engine::Body& body() { return *object("Player").getComponent<engine::Body>(); }
    game::AnimationScript& animScript() {
        return *object("Player/Visual").getComponent<game::AnimationScript>();
    }
    engine::Animator& animator() {
        return *object("Player/Visual/Base").getComponent<engine::Animator>();
    }
    engine::SpriteRenderer& sprite() {
        return *object("Player/Visual/Base").getComponent<engine::SpriteRenderer>();
    }
    engine::ParticleEffect& effect(const char* name) {
        return *object(std::string("Player/") + name).getComponent<engine::ParticleEffect>();
    }
    engine::Vec2 position() { return object("Player").transform.position().xy(); }
    int landings() { return effect("JumpFx").playCount(); }

private:
    struct Edge {
        std::string name;
        bool down, key;
    };
    std::vector<Edge> edges_;
};

}  // namespace testsupport
