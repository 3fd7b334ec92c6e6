#pragma once
// The first boss: after each 3 s pause (which begins by clearing every "danger"
// object) one of three attacks scatters five objects on the diagonal through it, then
// waits 5 s: 1 its enemy, 2 its trap shot, 3 its shot (and clears "danger" after).
// Each solid contact with a "Shot" costs it 20 of its own hit points; at 0 it goes.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
}

namespace game {

class boss1Script : public engine::Component {
public:
    static constexpr float kPause = 3, kAttack = 5;  // seconds
    static constexpr int kScatter = 5;
    static constexpr float kReach = 5;  // the scatter's offset bound on each axis
    static constexpr float kHitCost = 20;

    int attack = 0;
    engine::Ref<engine::Animator> animvar;
    engine::Ref<engine::GameObject> target;
    engine::TemplateRef enemy, trapShot, Shot;
    float randx = 0;
    engine::Vec2 Where2Spawn;
    float hp = 1000;

    void onStart() override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    engine::Routine Choose();
    engine::Routine scatter(const engine::TemplateRef& what, const char* prefix, bool clearAfter);
};

}  // namespace game
