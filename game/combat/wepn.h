#pragma once
// The player's weapon. The fire button (ShotBtn) or the Z key spawns the projectile
// of the equipped shot type at the shot point, at most one shot per 0.1 s of game
// time. The weapon mirrors itself to follow the steering, and turns the shot point
// with it, so that a left-facing weapon shoots to the left.
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/gfx/particle_effect.h"
#include "engine/input/fixed_step_press.h"

namespace game {

class wepn : public engine::Component {
public:
    static inline std::string shotName = "Base";  // the shot type it fires

    engine::Ref<engine::ParticleEffect> shotEffect;  // muzzle flash, on every fire request
    // Where shots spawn, and with which rotation: its right-hand direction is the way
    // they fly. A child of the weapon, so the mirrored weapon carries it across.
    engine::Ref<engine::GameObject> shotPoint;
    float timeBtwShot = 0;      // the weapon fires only while this is 0 or less
    float SartTimeBtwShot = 0;  // rearm time; nothing reads it
    // The next shot is allowed only when the game clock is strictly past this (seconds
    // of game time, like the clock it is compared with).
    double nextSpawm = 0;
    bool facingRight = true;

    // One projectile template per shot type, each named exactly as the shot type.
    engine::TemplateRef Base, BlackHole, Forzen, Ice, lighting, LightingT, Nova, Nuke, Plasma,
        Proton, Rocke, Sniper, Soul, Spike;

    // One fire request (the on-screen fire button).
    void ShotBtn();

    void onStart() override;
    void onFrame() override;
    void onFixedStep() override;

private:
    void Flip();
    // The template field named exactly `name`, or nullptr.
    const engine::TemplateRef* templateFor(const std::string& name) const;

    engine::FixedStepPress zPress;  // the fire key, read in the fixed step
};

}  // namespace game
