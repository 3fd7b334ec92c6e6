#pragma once
// A rain emitter: every spawmRate seconds it drops three ShotDown projectiles, one on
// another, at a random point between Startpoint and endpoint at the height randy.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

class undead_Down_shot : public engine::Component {
public:
    static constexpr int kShotsPerDrop = 3;

    engine::TemplateRef ShotDown;
    float Startpoint = 0, endpoint = 0;  // the horizontal span
    float randy = 0;                     // the spawn height
    float randx = 0;                     // the last roll
    engine::Vec2 Where2Spawn;
    float spawmRate = 0.8f;  // seconds between drops
    float nextSpawm = 0;     // game time of the next drop

    void onFixedStep() override;
};

}  // namespace game
