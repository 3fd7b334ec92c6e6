#pragma once
// The gunner: it waits, with its collision area and guns off, until the character
// exists (looking every 0.5 s), then comes in: area and guns on. From then on it
// asks its ready guns to fire every step, closes in at 3 units per second and, once
// nearer than `Distance`, stands and opens the class-wide gate WeaponScript.Shot;
// outside the range it closes the gate. The gate is written after the guns were
// asked, so a change shows from the next step; with several gunners, the one that
// ran last in a step decides it for all. It turns by rotation.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/animator.h"

namespace game {

class MoveScript;
class WeaponScript;

class EnemyG : public engine::Component {
public:
    static constexpr float kSpeed = 3;            // units per second
    static constexpr float kSearchPeriod = 0.5f;  // seconds between two looks for the player

    bool hasSpawn = false;
    engine::Ref<MoveScript> moveScript;              // taken when created; nothing reads it
    std::vector<engine::Ref<WeaponScript>> weapons;  // on itself and its children
    engine::Ref<engine::GameObject> target;
    bool searchingForThePlayer = false;
    bool facingRight = true;
    engine::Ref<engine::Animator> anim;
    float Distance = 0;  // attack range

    void onCreated() override;
    void onStart() override;
    void onFixedStep() override;
    void onHidden() override;

private:
    void step();
    void setArea(bool on);
    engine::Routine searchForPlayer();
};

}  // namespace game
