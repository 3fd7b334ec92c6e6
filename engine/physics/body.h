#pragma once
// Body: makes its object (and the areas on it and on its children) move under physics.
//
// A dynamic body falls with gravity, is pushed by contacts and forces, and writes its
// pose into the object's transform after every physics step. A kinematic body moves
// only by its velocity and pushes dynamic bodies without being pushed. A static body
// never moves by itself. Code that moves the object (transform) teleports the body at
// the next physics step.
//
// Box2D facts the game must design around:
//  - Two non-dynamic bodies (kinematic, static, or areas without a body) never touch:
//    no contact and no overlap. A mover that must meet static areas (a projectile
//    against walls, a pickup against a static trigger) needs a dynamic body, with
//    gravity scale 0 if it must not fall.
//  - A body moves at most 2 units per physics step (100 units/s at 50 steps/s), bullet
//    or not: a faster velocity is clipped. Between steps a dynamic body is swept against
//    the solid areas of static and kinematic bodies, and with `bullet` also against
//    other dynamic bodies; triggers are never swept, so a shot with a trigger area must
//    move less per step than its own size plus its target's.
//  - A sleeping body misses areas that code moves onto it, so bodies never sleep unless
//    the scene sets "canSleep".
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/physics/named_value_codec.h"

class b2Body;

namespace engine {

class Area;
class TypeRegistry;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: newtons for the coming physics step (a push that lasts). Impulse: an instant
// change of momentum; with the default mass of 1 it adds the vector to the velocity.
enum class ForceMode { Force, Impulse };

template <>
struct FieldCodec<BodyType> {
    static constexpr NamedValues<BodyType, 3> names{{{"dynamic", BodyType::Dynamic},
                                                     {"kinematic", BodyType::Kinematic},
                                                     {"static", BodyType::Static}}};
    static void load(const nlohmann::json& j, BodyType& v, LoadContext& ctx) {
        names.load(j, v, ctx);
    }
    static nlohmann::json dump(BodyType v) { return names.dump(v); }
};

class Body : public Component {
public:
    ~Body() override;

    BodyType bodyType() const { return type_; }
    // Box2D restarts the body's contacts: those in progress begin again at the next step.
    void setBodyType(BodyType type);

    // Units per second, world axes.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

    // Multiplies the world's gravity for this body (0: floats, negative: falls up).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Damping of the linear and angular velocity, per second.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool frozen);
    // The body's whole mass, whatever the size of its areas.
    float mass() const { return mass_; }
    void setMass(float mass);
    // Swept collision against other dynamic bodies too (fast shots).
    bool bullet() const { return bullet_; }
    void setBullet(bool bullet);
    // A body that is not simulated keeps its pose and velocity but neither moves nor
    // touches anything, and queries do not find its areas.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    // The body's pose as of the last physics step (or the object's, before the first).
    Vec2 position() const;
    float rotation() const;  // degrees counter-clockwise, in [0, 360)

    // The Box2D body, once the component has been shown (benchmarks, debugging).
    b2Body* box2d() const { return body_; }

    void onShown() override;
    void onHidden() override;
    void onRemoved() override;

private:
    friend class Area;
    friend class Physics;
    friend void registerPhysicsTypes(TypeRegistry& r);

    // The Box2D body, created at the object's pose on first need: by the component's
    // own onShown or by an area that attaches to it first.
    b2Body* ensureBody();
    void destroyBody();
    bool shouldRun() const;
    // Sets the mass to `mass_` after the areas changed (Box2D derives it from their size).
    void applyMass();
    void pushPose();  // code moved the object: teleport the body
    void pullPose();  // after a step: the body's pose into the transform
    void rememberPose();

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    float mass_ = 1;
    bool bullet_ = false;
    bool simulated_ = true;
    bool canSleep_ = false;

    b2Body* body_ = nullptr;
    size_t index_ = 0;          // in Physics::bodies_
    std::vector<Area*> areas_;  // attached to this body
    Vec3 lastPosition_;         // the object's world pose as physics last saw it
    Quat lastRotation_;
    uint64_t lastStamp_ = UINT64_MAX;  // its pose stamp then
    float lastAngle_ = 0;              // the body's angle when the pose was last synced
};

}  // namespace engine
