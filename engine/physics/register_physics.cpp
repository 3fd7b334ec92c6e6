// The physics subsystem's component types, and the physics every world owns.
#include "engine/physics/register_physics.h"

#include "engine/core/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/physics/capsule_area.h"
#include "engine/physics/circle_area.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {
template <class T>
TypeBuilder<T> areaFields(TypeBuilder<T> b) {
    return b.worldField("offset", static_cast<Vec2 T::*>(&Area::offset))
        .field("isTrigger", static_cast<bool T::*>(&Area::isTrigger))
        .field("friction", static_cast<float T::*>(&Area::friction))
        .field("bounciness", static_cast<float T::*>(&Area::bounciness));
}
}  // namespace

void registerPhysicsTypes(TypeRegistry& r) {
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
    areaFields(r.add<BoxArea>("BoxArea")).worldField("size", &BoxArea::size);
    areaFields(r.add<CircleArea>("CircleArea")).worldField("radius", &CircleArea::radius);
    areaFields(r.add<CapsuleArea>("CapsuleArea"))
        .worldField("size", &CapsuleArea::size)
        .field("direction", &CapsuleArea::direction);
}

}  // namespace engine
