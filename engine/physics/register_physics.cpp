// The physics subsystem's component types, and the physics every world owns.
#include "engine/physics/register_physics.h"

#include "engine/core/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/physics/capsule_area.h"
#include "engine/physics/circle_area.h"
#include "engine/physics/physics.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& r) {
    // The fields every kind of area has.
    auto areaFields = []<class T>(TypeBuilder<T> b) {
        // The member pointer belongs to the base class, while the builder works on T. The cast
        // makes it a pointer to a member of T, which lets one lambda serve the three area types.
        return b.worldField("offset", static_cast<Vec2 T::*>(&Area::offset_))
            .field("isTrigger", static_cast<bool T::*>(&Area::isTrigger_))
            .field("friction", static_cast<float T::*>(&Area::friction_))
            .field("bounciness", static_cast<float T::*>(&Area::bounciness_));
    };
    // The factory runs with a world as its argument, so each Physics it makes is tied to the world
    // it was made for.
    r.setWorldPart(WorldPartSlot::Physics, [](World& w) { return std::make_unique<Physics>(w); });
    r.add<Body>("Body")
        .field("bodyType", &Body::type_)
        .field("velocity", &Body::velocity_)
        .field("angularVelocity", &Body::angularVelocity_)
        .field("gravityScale", &Body::gravityScale_)
        .field("linearDrag", &Body::linearDrag_)
        .field("angularDrag", &Body::angularDrag_)
        .field("freezeRotation", &Body::freezeRotation_)
        .field("mass", &Body::mass_)
        .field("bullet", &Body::bullet_)
        .field("simulated", &Body::simulated_)
        .field("canSleep", &Body::canSleep_);
    // T is deduced from the builder that add returns. The lambda hands the builder back, so a
    // shape's own fields are chained after the shared ones; a field added to the lambda reaches
    // box, circle and capsule alike.
    areaFields(r.add<BoxArea>("BoxArea")).worldField("size", &BoxArea::size_);
    areaFields(r.add<CircleArea>("CircleArea")).worldField("radius", &CircleArea::radius_);
    areaFields(r.add<CapsuleArea>("CapsuleArea"))
        .worldField("size", &CapsuleArea::size_)
        .field("direction", &CapsuleArea::direction_);
}

}  // namespace engine
