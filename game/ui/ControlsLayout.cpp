/*
 * Gathers the control parts under its own object at scene start, then fades, scales and, for a
 * left-handed player, mirrors them. The changes build on the values the scene holds, so a second
 * pass over the same objects would fade and scale them again and mirror them back.
 */
#include "game/ui/ControlsLayout.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/touch_button.h"
#include "game/ui/GameSettings.h"

namespace game {

namespace {

void fade(engine::Component& c, float opacity) {
    // Multiplying keeps the scene's own transparency: alpha 0.5 at opacity 0.6 becomes 0.3.
    auto scale = [opacity](engine::Color& color) { color.a *= opacity; };
    if (auto* j = dynamic_cast<engine::Joystick*>(&c)) scale(j->color);
    if (auto* t = dynamic_cast<engine::TouchButton*>(&c)) scale(t->color);
    if (auto* b = dynamic_cast<engine::Button*>(&c)) scale(b->color);
    if (auto* l = dynamic_cast<engine::TextLabel*>(&c)) scale(l->color);
    if (auto* i = dynamic_cast<engine::Image*>(&c)) scale(i->color);
}

}  // namespace

void ControlsLayout::onStart() {
    const GameSettings& s = GameSettings::current;
    std::vector<engine::GameObject*> controls;
    for (const auto& o : world().objects())
        if (engine::isWithin(*o, gameObject()) && engine::isPartOfControl(*o))
            controls.push_back(o.get());
    for (engine::GameObject* o : controls) {
        for (const auto& c : o->components()) fade(*c, s.controlsOpacity);
        // A part inside another control follows its parent's transform, so it is faded but not
        // scaled or moved itself; at size 1.5 it would otherwise end at 2.25.
        if (o->parent() && engine::isPartOfControl(*o->parent())) continue;  // a label on one
        engine::Transform& t = o->transform;
        t.setLocalScale(t.localScale() * s.controlsSize);
        if (s.leftHanded) {
            engine::Vec3 p = t.position();
            // A control 100 from the left edge ends 100 from the right one.
            p.x = engine::kCanvasSize.x - p.x;
            t.setPosition(p);
        }
    }
}

}  // namespace game
