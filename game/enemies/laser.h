#pragma once
// A laser beam: it may turn and may patrol its way points (in order, then to and fro
// between the last two), and every frame casts its ray `distance` long along its
// right-hand direction. The beam ends at the first thing the ray meets and hurts
// the character by Dmg in every frame they are that thing. Enemies, coins and
// untagged things cut it short without showing its end.
//
// Its start switches the process-wide ray setting so that rays never report the
// area they start in (the laser's own), for every query after it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_effect.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace game {

class HealthBarShrink;
class WayPoints;

class laser : public engine::Component {
public:
    static constexpr float kArriveDistance = 0.1f;  // a way point counts as reached

    engine::Ref<engine::ParticleEffect> startVFX;  // at the laser
    engine::Ref<engine::ParticleEffect> endVFX;    // where the beam ends
    float distance = 0;                            // beam length, units
    engine::Ref<engine::LineRenderer> lineOfSight;
    bool applyRotate = false;
    bool applyMoving = false;
    float rotationSpeed = 0;  // degrees per second
    engine::Ref<WayPoints> point;
    float speed = 0;   // units per second
    int Waypoint = 0;  // index of the point it is heading for
    int Dmg = 0;
    engine::Ref<HealthBarShrink> healtShrink;
    // The layers the ray meets. The character's collecting area must be on one it
    // does not, or the beam would stop there and never reach the character.
    engine::LayerMask rayLayers{engine::Physics::kAllLayers};

    void onStart() override;
    void onFrame() override;

private:
    void patrol(float dt);
    void castBeam();
};

}  // namespace game
