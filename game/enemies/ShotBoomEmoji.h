#pragma once
// A bomb emitter: every spawmRate seconds, while the boss lives (its hit-point slider
// at 1 or more), it releases a `boom1` at its own position.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace game {

class ShotBoomEmoji : public engine::Component {
public:
    float spawmRate = 1;  // seconds between bombs
    float nextSpawm = 0;  // game time of the next bomb
    engine::TemplateRef boom1;
    engine::Ref<engine::Slider> Boss_Hp;
    int WhatToSpawm = 0;  // carried for the scenes; nothing reads it

    void onFrame() override;
};

}  // namespace game
