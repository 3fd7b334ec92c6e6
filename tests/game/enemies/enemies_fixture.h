#pragma once
// A headless world on the game's own assets (templates, sprites, layers) with a
// small stage: the hub for popups, the health bar, a floor far below, and the
// character: a solid body tagged "Player" without gravity, so that it stays where a
// test puts it, with its collecting area "Collect". Tests spawn the shipped templates
// into it.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"
#include "support/game_fixture.h"

namespace testsupport {

class EnemiesFixture : public GameFixture {
protected:
    // The objects every stage here has; `extra` adds objects to the list (",{...}").
    void loadStage(engine::Vec2 hero, const std::string& extra = "", bool heroShown = true) {
        makeShippedWorld();
        char heroJson[640];
        std::snprintf(heroJson, sizeof heroJson, R"(
    {"name": "Hero", "tag": "Player", "layer": "Player", "position": [%g, %g], "shown": %s,
     "components": [{"type": "Body", "gravityScale": 0, "freezeRotation": true},
                    {"type": "CapsuleArea", "size": [0.8, 1.5]}],
     "children": [{"name": "Collect", "tag": "Collect", "layer": "Collect",
                   "components": [{"type": "CircleArea", "radius": 0.6, "isTrigger": true}]}]})",
                      hero.x, hero.y, heroShown ? "true" : "false");
        loadInline(std::string(R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
    {"name": "healthbar", "components": [{"type": "HealthBarShrink", "healthAmount": 100}],
     "children": [{"name": "bar", "components": [{"type": "Image"}]},
                  {"name": "damagedBar", "components": [{"type": "Image"}]},
                  {"name": "healthAmount", "components": [{"type": "TextLabel"}]}]},
    {"name": "Floor", "tag": "Ground", "layer": "Ground", "position": [0, -20],
     "components": [{"type": "BoxArea", "size": [200, 1]}]},)") +
                   heroJson + extra + "]}");
        frames(1, 0);
        startErrors.clear();
        for (const std::string& e : errors())
            if (e.rfind("not found save", 0) != 0) startErrors.push_back(e);
        engine::Log::clear();  // and with it the hub's word about the missing save file
    }

    float health() {
        return object("healthbar")
            .getComponent<game::HealthBarShrink>()
            ->healthSystem->healthAmount;
    }
    engine::GameObject& hero() { return object("Hero"); }
    // By name, hidden or shown.
    engine::GameObject& named(const std::string& name) {
        for (const auto& o : world->objects())
            if (o->name == name && !o->removed()) return *o;
        throw std::runtime_error("no object " + name);
    }
    engine::GameObject& spawn(const char* name, engine::Vec2 at) {
        engine::GameObject* o = world->spawn(name, at);
        if (!o) throw std::runtime_error(world->lastError());
        return *o;
    }
    // Whether a kept reference's object has been removed (or is being removed).
    static bool gone(const engine::Ref<engine::GameObject>& o) { return !o || o->removed(); }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : world->objects())
            if (o->name == name && !o->removed() && o->activeInHierarchy()) ++n;
        return n;
    }
    std::vector<engine::GameObject*> all(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (const auto& o : world->objects())
            if (o->name == name && !o->removed() && o->activeInHierarchy()) out.push_back(o.get());
        return out;
    }
    std::vector<std::string> popupTexts() {
        std::vector<game::DamagePopup*> shown;
        world->findComponents(shown);
        std::vector<std::string> out;
        for (auto* p : shown) out.push_back(p->textMesh->text);
        return out;
    }
    void steps(int n) { frames(n, engine::Time::kFixedStep); }

    // The error lines of the stage's first frame, less the hub's about the save file.
    std::vector<std::string> startErrors;
};

}  // namespace testsupport
