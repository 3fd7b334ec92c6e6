#pragma once
// A turret: once its reload is over it fires `projecile` (with `shotEffect`) as soon
// as the character is nearer than `position` units, and reloads for StartTimeBtwShot
// seconds. The first shot waits one full reload.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class enemyShot : public engine::Component {
public:
    static inline bool start = false;  // carried for the scenes; nothing reads it

    float timeBtwShot = 0;       // seconds of reload left
    float StartTimeBtwShot = 0;  // seconds of reload after each shot
    engine::TemplateRef projecile;
    engine::TemplateRef shotEffect;
    engine::Ref<engine::GameObject> target;
    int position = 12;  // firing range, units

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
