#pragma once
// A player projectile: flies straight along its own right-hand direction, bursts on
// the first enemy it meets ("danger", "sowrd_danger", "bite_danger") and is gone 2 s
// after its first frame at the latest. It passes through everything else. It carries
// no damage: enemies recognise its tag "Shot" and work the damage out themselves.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/physics/body.h"

namespace game {

class shootProj : public engine::Component {
public:
    static constexpr float kFlightTime = 2.0f;  // seconds; `lifetime` does not change it

    float speed = 0;               // units per second
    float lifetime = 0;            // carried for the scene; the flight time is kFlightTime
    engine::TemplateRef effect;    // spawned where the projectile bursts
    engine::Ref<engine::Body> rb;  // its own body, taken when it starts

    void onStart() override;
    void onFrame() override;
    void onOverlapBegin(engine::Area& other) override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
