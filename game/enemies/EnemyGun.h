#pragma once
// What the two enemy guns share. Their owners (the gunner enemy, the bosses) call
// Attack; a gun fires only when its cooldown is over and its class's gate is open.
// A shot is the projectile template placed at the gun, with a muzzle flash that goes
// 0.5 s later. A ShotScript on the projectile learns who fired it, a MoveScript
// takes the gun's right-hand direction: a gun on an enemy turned to face left shoots
// to the left.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class EnemyGun : public engine::Component {
public:
    static constexpr float kMuzzleTime = 0.5f;  // seconds the muzzle flash stays

    engine::TemplateRef projectile;
    engine::TemplateRef muzzle;
    engine::Ref<engine::GameObject> target;  // the character; kept, not used to aim
    float shootingRate = 0.25f;              // seconds of cooldown after each shot
    float shootCooldown = 0;                 // seconds left before the next shot

    bool CanAttack() const { return shootCooldown <= 0; }
    void Attack(bool isEnemy);

    void onStart() override;
    void onFrame() override;

protected:
    // The class-level gate, and for WeaponScript its own switch.
    virtual bool mayFire() const = 0;
};

}  // namespace game
