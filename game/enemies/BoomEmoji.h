#pragma once
// A flying bomb: it moves along its right-hand direction, the step applied in its own
// rotated axes, and bursts like EmojiEnemy on any solid contact.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class BoomEmoji : public engine::Component {
public:
    float speed = 0;     // units per second
    float lifetime = 1;  // carried for the scenes; nothing reads it
    engine::TemplateRef effect;
    engine::Ref<HealthBarShrink> healtShrink;  // found before the first frame if not given
    int Dmg = 0;

    void onStart() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;
};

// Moves `t` by `direction` x distance, the step given in t's own rotated axes.
void translateInOwnAxes(engine::Transform& t, engine::Vec3 direction, float distance);

}  // namespace game
