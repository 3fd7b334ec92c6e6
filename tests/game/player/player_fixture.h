#pragma once
// A small arena for the character: flat ground with its top at y = 0, a high wall
// whose left face is at x = 5, an on-screen joystick, and the stages' own character
// (assets/templates/Player.json) standing at the origin.
#include <filesystem>
#include <fstream>
#include <iterator>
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

    PlayerFixture() { useShippedTemplates(); }

    // The stages' character, "#Player", steered by the arena's joystick; `extra` adds
    // keys to its Movement.
    static std::string character(float x, float y, const std::string& extra = "") {
        return R"({"template": "Player", "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) + R"(],
            "overrides": {"Movement": {"joystick": "@Canvas/Joystick")" +
               extra + "}}}";
    }

    static std::string arena(const std::string& objects) {
        return R"({"objects": [
            {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -0.5],
             "components": [{"type": "BoxArea", "size": [60, 1]}]},
            {"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [5.5, 10],
             "components": [{"type": "BoxArea", "size": [1, 20]}]},
            {"name": "Canvas", "children": [
                {"name": "Joystick", "components": [{"type": "Joystick"}]}]},
            )" +
               objects + "]}";
    }

    // This test's copy of a shipped template with one value rewritten: `from` must occur
    // once in the shipped file.
    void editTemplate(const std::string& name, const std::string& from, const std::string& to) {
        std::ifstream in(std::filesystem::path(GAME_ASSETS_DIR) / "templates" / (name + ".json"));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
        writeTemplate(name, text.replace(at, from.size(), to));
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
