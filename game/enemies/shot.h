#pragma once
// A homing enemy bullet: it closes in on the character every frame and lives 0.4 s
// from its first frame. On a solid contact with the character it hurts them by Dmg
// and bursts.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace game {

class shot : public engine::Component {
public:
    static constexpr float kLifetime = 0.4f;  // seconds

    float speed = 0;  // units per second
    engine::Ref<engine::GameObject> player;
    engine::Vec2 target;  // carried for the scenes; nothing reads it
    engine::TemplateRef destroyEffect;
    int Dmg = 0;

    void onStart() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
