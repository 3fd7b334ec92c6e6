#pragma once
// A scene of the shipped assets, pressed as a player does: scripted taps and touches go
// through one control router for the whole test, as the window's do.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text_label.h"
#include "engine/ui/widget.h"
#include "support/game_fixture.h"

namespace testsupport {

class ShippedScene : public GameFixture {
protected:
    void load(const std::string& scene) {
        makeShippedWorld();
        world->services().setScreenSize(1280, 720);
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
        pressThisWorld();
        frames(2);
    }
    // Lets press() and tap() reach the current world (a fixture that makes its own
    // world calls it): one router for the whole test, as the window has, since each
    // press() brings a new script and what the fingers hold must outlive it.
    void pressThisWorld() {
        router = std::make_unique<engine::ControlRouter>(*world);
        world->setFrameStartHook([this](engine::World& w) {
            if (script) script->apply(w, *router);
        });
    }
    // Script lines for the next frame, each starting "0" (times count from the start,
    // so every line is due at once), then that frame.
    void press(const std::string& lines) {
        script = std::make_unique<engine::InputScript>(engine::InputScript::parse(lines, "test"));
        frames(1);
    }
    // A finger's tap on the middle of the widget at that path, then one frame.
    void tap(std::string_view path) {
        press("0 tap " + at(middle(*object(path).getComponent<engine::Widget>())));
    }
    const std::string& text(std::string_view path) {
        return object(path).getComponent<engine::TextLabel>()->text;
    }
    bool shown(std::string_view path) const { return world->find(path) != nullptr; }

    static std::string at(engine::Vec2 p) {
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    static engine::Vec2 middle(const engine::Widget& w) {
        engine::Rect r = w.canvasRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    std::unique_ptr<engine::ControlRouter> router;
    std::unique_ptr<engine::InputScript> script;
};

}  // namespace testsupport
