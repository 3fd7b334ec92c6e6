#pragma once
// What the two arena spawners of the boss stages share: every `spawmRate` seconds of
// game time one drop at a random x of their span, at their own height. A roll of 1 to
// 5 picks from the first pool (enemy1..enemy4, a 5 drops nothing) while the boss's bar
// reads 7000 or more, and from the second pool (enemR1..enemR5) below that; each
// spawner decides what a value of the bar does.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Slider;
}

namespace game {

class ArenaSpawner : public engine::Component {
public:
    static constexpr float kSecondPoolBelow = 7000;  // the bar's value

    engine::TemplateRef enemy1, enemy2, enemy3, enemy4;
    engine::TemplateRef enemR1, enemR2, enemR3, enemR4, enemR5;
    float spawmRate = 1.8f;  // seconds between drops
    float nextSpawm = 0;     // game time of the next drop
    float randx = 0;
    engine::Vec2 Where2Spawn;
    int WhatToSpawm = 0;
    engine::Ref<engine::Slider> Boss_Hp;  // read only

    void onFrame() override;

protected:
    // The span of x the drops fall in.
    virtual float left() const = 0;
    virtual float right() const = 0;
    // One drop, with the bar at v.
    virtual void drop(float v) = 0;
    void spawnFirstPool();
    void spawnSecondPool();

private:
    void spawnAt(const engine::TemplateRef& what);
};

}  // namespace game
