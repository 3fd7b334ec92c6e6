#pragma once
// A straight flyer: it flies along its own right-hand direction for `lifetime`
// seconds from its first frame. It bursts into `explosion` when it meets the
// character (hurting them by Dmg) or a player shot (granting nothing).
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/physics/body.h"

namespace game {

class HealthBarShrink;

class goLeft : public engine::Component {
public:
    static inline bool invincible = false;  // carried for the scenes; nothing reads it

    float speed = 0;     // units per second
    float lifetime = 0;  // seconds
    engine::Ref<engine::Body> rb;
    engine::Ref<HealthBarShrink> healtShrink;
    int Dmg = 0;
    engine::TemplateRef explosion;

    void onStart() override;
    void onFrame() override;
    void onOverlapBegin(engine::Area& other) override;

private:
    void burst();
    bool removalScheduled_ = false;
};

}  // namespace game
