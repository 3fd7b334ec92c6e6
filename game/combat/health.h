#pragma once
// The character's contact effects: particle effects for the hits it takes and the
// coins it touches, and a one-second invulnerability window that switches off the
// character's capsule area. It never changes health: the other party does.
//
//   tag              overlap: effects / window    physical contact: effects / window
//   "sowrd_danger"   hit, sowrdAttack / yes       sowrdAttack, hit / yes
//   "bite_danger"    biteAttack / yes             biteAttack / yes
//   "danger"         hit / no                     hit / yes
//   "coin"           coin / no                    coin / no
// Only the first matching danger tag acts; the coin test follows on its own.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/gfx/particle_effect.h"
#include "engine/physics/capsule_area.h"

namespace game {

class health : public engine::Component {
public:
    engine::Ref<engine::ParticleEffect> hit;
    engine::Ref<engine::ParticleEffect> sowrdAttack;
    engine::Ref<engine::ParticleEffect> biteAttack;
    engine::Ref<engine::ParticleEffect> coin;
    // Carried for the scenes; no rule uses them.
    engine::TemplateRef deathEffect;
    engine::TemplateRef daimondEffect;
    static inline bool invincible = false;

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
    void onContactBegin(const engine::Contact& contact) override;

    // Switches the capsule area off for 1 s. Each start is a routine of its own, so a
    // second hit inside the window does not lengthen it: the earlier routine switches
    // the area back on.
    engine::Routine EnableBox();

private:
    void touched(engine::Area& other, bool physical);
    void startWindow();

    engine::Ref<engine::CapsuleArea> capsule_;
};

}  // namespace game
