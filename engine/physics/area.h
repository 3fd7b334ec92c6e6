#pragma once
// Area: a collision area of a world object (box, circle or capsule), solid or trigger.
//
// An area belongs to the Body on its own object or its nearest parent; without one it
// is static and follows its object when code moves it. Its shape sits at `offset` in
// the object's space and grows with the object's scale (absolute values: a negative
// scale mirrors the offset, never turns the shape inside out).
//
// Disabling the component or hiding the object takes the area out of the world (its
// overlaps end); enabling or showing puts it back. Changes to its fields, to its
// object's pose relative to the body, to its scale and to its layer take effect at the
// next physics step. Events go to the components of the area's own object: see
// Physics for when.
//
// A body sliding along a row of separate boxes snags on their joins (Box2D meets each
// box's corner): make a run of terrain one area.
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class Physics;
class TypeRegistry;

// A world-space box around an area.
struct Bounds {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

// Where an area's shape lies: the centre (its offset, placed by the object's transform,
// relative to its body's object), the object's x and y axes in the world's plane, and
// the absolute scale.
struct AreaPlacement {
    Vec2 center;
    Vec2 axisX, axisY;
    Vec2 scale;
};

// One convex piece of an area's shape, in the world or in its body's frame.
struct ShapePart {
    enum Kind { Circle, Box } kind = Circle;
    Vec2 center;
    float angle = 0;   // radians, boxes only
    Vec2 half;         // half extents, boxes only
    float radius = 0;  // circles only
};

class Area : public Component {
public:
    static constexpr int kMaxParts = 3;

    ~Area() override;

    // Where the shape sits in the object's space, whether it is a trigger, and its
    // surface; a change takes effect at the next physics step.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) {
        offset_ = offset;
        fieldsChanged();
    }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) {
        isTrigger_ = trigger;
        fieldsChanged();
    }
    float friction() const { return friction_; }
    void setFriction(float friction) {
        friction_ = friction;
        fieldsChanged();
    }
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness) {
        bounciness_ = bounciness;
        fieldsChanged();
    }

    // The Body it moves with, or nullptr for a static area.
    Body* attachedBody() const { return body_; }
    // Whether it is in the world now (shown, enabled, not removed).
    bool inWorld() const { return attached_; }
    // The layer it collides on, as of the last physics step.
    int layer() const { return builtLayer_; }
    // The box around it in the world, as of the last physics step; an empty box at the
    // object's position when it is not in the world.
    Bounds bounds() const;

    void onShown() override;
    void onHidden() override;

protected:
    // The pieces of the shape placed as `at` says, at most kMaxParts; returns how many.
    virtual int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const = 0;
    // The shape's own fields (size, radius, direction), so that a physics step can tell
    // what changed.
    virtual std::array<float, 3> shapeFields() const = 0;
    // Every setter of a field says so: the next physics step brings the fixtures up to
    // date. Steps where nothing was set and nothing moved leave the area alone.
    void fieldsChanged() { syncedStamp_ = kNoStamp; }

private:
    friend class Body;
    friend class Physics;
    friend class ContactEvents;
    friend void registerPhysicsTypes(TypeRegistry& r);

    // Into the world (fixtures, and a place in Physics' list) and out of it.
    void attach();
    void detach();
    // Fixtures on its Body, or on a static body of its own when there is none.
    void bind();
    void unbind();
    void rebind() {
        unbind();
        bind();
    }
    // Its Body's Box2D body was destroyed, and the fixtures on it.
    void bodyGone();
    // Brings the fixtures up to date with the fields, the transforms and the layer.
    void sync();
    // Its body's object, the area's own, was moved by the physics step alone (its pose
    // stamp went from `before` to `after`): a shape in the body's frame is unchanged.
    void followBody(uint64_t before, uint64_t after);
    AreaPlacement placement(Vec2 origin) const;
    // The parts in the frame of the object that carries the body, as Box2D wants them.
    int localParts(std::span<ShapePart, kMaxParts> out) const;
    void createFixtures(b2Body* target, std::span<const ShapePart> parts);
    void reshapeFixtures(std::span<const ShapePart> parts);
    void destroyFixtures();
    GameObject& bodyObject() const;
    bool stillOnBody() const;

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    bool attached_ = false;
    Body* body_ = nullptr;               // the Body it is bound to, or nullptr
    b2Body* staticBody_ = nullptr;       // its own static body when there is no Body
    GameObject* boundParent_ = nullptr;  // its object's parent when it was bound
    std::array<b2Fixture*, kMaxParts> fixtures_{};
    int fixtureCount_ = 0;
    std::array<ShapePart, kMaxParts> built_{};  // the parts the fixtures were made from
    bool builtTrigger_ = false;
    int builtLayer_ = 0;
    float builtFriction_ = 0, builtBounciness_ = 0;
    // What the parts were last computed from, for an area on its body's own object
    // (or a static one): then the parts depend on nothing else.
    bool inputsKnown_ = false;
    Vec3 builtScale_;
    Vec2 builtOffset_;
    std::array<float, 3> builtFields_{};
    // The object's pose stamp when the fixtures were last brought up to date with the
    // fields, the layer and the transforms; kNoStamp before that, and once a field is set.
    static constexpr uint64_t kNoStamp = UINT64_MAX;
    uint64_t syncedStamp_ = kNoStamp;
    size_t index_ = 0;   // in Physics::areas_
    Vec3 lastPosition_;  // the own static body's object pose as last synced
    Quat lastRotation_;
};

}  // namespace engine
