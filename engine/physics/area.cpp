#include "engine/physics/area.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {
// Box2D needs some extent: an object scaled to 0 (growing in from nothing) keeps a
// speck of an area.
constexpr float kMinExtent = b2_linearSlop;
// Each size, radius and offset is within the world's size at load, but scales
// multiply them; beyond this an area's mass or inertia overflows a float and Box2D
// asserts. The world is no larger.
constexpr float kMaxExtent = kMaxWorldValue;

float extent(float v) { return std::clamp(v, kMinExtent, kMaxExtent); }
b2Vec2 centerOf(const ShapePart& p) {
    return {std::clamp(p.center.x, -kMaxExtent, kMaxExtent),
            std::clamp(p.center.y, -kMaxExtent, kMaxExtent)};
}
// Changes smaller than this leave the fixtures as they are.
constexpr float kTolerance = 1e-4f;

void shapeCircle(const ShapePart& p, b2CircleShape& circle) {
    circle.m_p = centerOf(p);
    circle.m_radius = extent(p.radius);
}

void shapeBox(const ShapePart& p, b2PolygonShape& box) {
    box.SetAsBox(extent(p.half.x), extent(p.half.y), centerOf(p), p.angle);
}

bool near(float a, float b) { return std::fabs(a - b) <= kTolerance; }

bool samePart(const ShapePart& a, const ShapePart& b) {
    float turn = std::remainder(a.angle - b.angle, 2.0f * b2_pi);
    return a.kind == b.kind && near(a.center.x, b.center.x) && near(a.center.y, b.center.y) &&
           near(turn, 0) && near(a.half.x, b.half.x) && near(a.half.y, b.half.y) &&
           near(a.radius, b.radius);
}
}  // namespace

Area::~Area() {
    if (attached_) detach();
}

void Area::onShown() {
    if (!attached_) attach();
}

void Area::onHidden() {
    if (attached_) detach();
}

void Area::attach() {
    attached_ = true;
    world().physics().addArea(*this);
    bind();
}

void Area::detach() {
    // Out of the world before the fixtures go: the ends they cause see it gone.
    attached_ = false;
    unbind();
    world().physics().removeArea(*this);
}

void Area::bind() {
    boundParent_ = gameObject().parent();
    b2Body* target = nullptr;
    if (Body* body = gameObject().getComponentInParent<Body>()) {
        body_ = body;
        target = body->ensureBody();
        body->areas_.push_back(this);
    } else {
        b2Transform pose = planarPose(transform());
        b2BodyDef d;
        d.type = b2_staticBody;
        d.position = pose.p;
        d.angle = pose.q.GetAngle();
        staticBody_ = world().physics().box2d().CreateBody(&d);
        target = staticBody_;
        lastPosition_ = transform().position();
        lastRotation_ = transform().rotation();
    }
    std::array<ShapePart, kMaxParts> parts;
    int n = localParts(parts);
    createFixtures(target, std::span(parts).first(static_cast<size_t>(n)));
}

void Area::unbind() {
    destroyFixtures();
    if (body_) {
        auto& list = body_->areas_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        body_->applyMass();
        body_ = nullptr;
    }
    if (staticBody_) {
        world().physics().box2d().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
}

void Area::bodyGone() {
    fixtures_.fill(nullptr);
    fixtureCount_ = 0;
    body_ = nullptr;
}

GameObject& Area::bodyObject() const { return body_ ? body_->gameObject() : gameObject(); }

bool Area::stillOnBody() const {
    if (!body_) return gameObject().parent() == boundParent_;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (o == &body_->gameObject()) return true;
    return false;
}

AreaPlacement Area::placement(Vec2 origin) const {
    const Transform& t = transform();
    Quat r = t.rotation();
    b2Vec2 ax = planarAxis(r, {1, 0, 0}, {1, 0});
    b2Vec2 ay = planarAxis(r, {0, 1, 0}, {-ax.y, ax.x});
    Vec3 s = t.lossyScale();
    // As Transform::transformPoint, with the origin taken off the object's position
    // first: far from the world's origin, an area on its body's own object stays
    // exactly where it is instead of jittering by a float's rounding.
    Vec3 p = t.position();
    Vec3 d = r * Vec3(offset_).scaled(s);
    Vec2 center{(p.x - origin.x) + d.x, (p.y - origin.y) + d.y};
    return {center, fromB2(ax), fromB2(ay), {std::fabs(s.x), std::fabs(s.y)}};
}

int Area::localParts(std::span<ShapePart, kMaxParts> out) const {
    b2Transform frame = planarPose(bodyObject().transform);
    int n = shapeParts(placement(fromB2(frame.p)), out);
    float turn = frame.q.GetAngle();
    for (int i = 0; i < n; ++i) {
        out[i].center = fromB2(b2MulT(frame.q, toB2(out[i].center)));
        if (out[i].kind == ShapePart::Box) out[i].angle -= turn;
    }
    return n;
}

void Area::createFixtures(b2Body* target, std::span<const ShapePart> parts) {
    inputsKnown_ = false;
    syncedStamp_ = kNoStamp;
    builtTrigger_ = isTrigger_;
    builtLayer_ = gameObject().layer;
    builtFriction_ = friction_;
    builtBounciness_ = bounciness_;
    for (size_t i = 0; i < parts.size(); ++i) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef d;
        if (parts[i].kind == ShapePart::Circle) {
            shapeCircle(parts[i], circle);
            d.shape = &circle;
        } else {
            shapeBox(parts[i], box);
            d.shape = &box;
        }
        // Triggers weigh nothing: a pickup area on the character must not move its
        // centre of mass.
        d.density = isTrigger_ ? 0.0f : 1.0f;
        d.friction = friction_;
        d.restitution = bounciness_;
        d.isSensor = isTrigger_;
        d.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_[i] = target->CreateFixture(&d);
        built_[i] = parts[i];
    }
    fixtureCount_ = static_cast<int>(parts.size());
    if (body_) body_->applyMass();
}

void Area::reshapeFixtures(std::span<const ShapePart> parts) {
    // In place, so that contacts in progress carry on rather than end and begin again.
    for (size_t i = 0; i < parts.size(); ++i) {
        b2Shape* shape = fixtures_[i]->GetShape();
        if (parts[i].kind == ShapePart::Circle) {
            shapeCircle(parts[i], *static_cast<b2CircleShape*>(shape));
        } else {
            shapeBox(parts[i], *static_cast<b2PolygonShape*>(shape));
        }
        built_[i] = parts[i];
    }
    if (body_) body_->applyMass();
    // Moving a body to where it is refreshes its fixtures' boxes in the broad phase.
    b2Body* b = fixtures_[0]->GetBody();
    b->SetTransform(b->GetPosition(), b->GetAngle());
}

void Area::sync() {
    // The common case, every step for every area: nothing moved it, no field was set
    // (a setter clears syncedStamp_) and its layer is the same.
    const uint64_t stamp = gameObject().transform.poseStamp();
    if (stamp == syncedStamp_ && gameObject().layer == builtLayer_) return;
    syncedStamp_ = stamp;  // new fixtures made below reset it: checked afresh next step

    if (!stillOnBody()) {
        // Reparented: onto another body, or still static with a new parent.
        if (gameObject().getComponentInParent<Body>() != body_) {
            rebind();
            return;
        }
        boundParent_ = gameObject().parent();
    }
    if (staticBody_) {
        const Transform& t = transform();
        if (t.position() != lastPosition_ || t.rotation() != lastRotation_) {
            b2Transform pose = planarPose(t);
            staticBody_->SetTransform(pose.p, pose.q.GetAngle());
            lastPosition_ = t.position();
            lastRotation_ = t.rotation();
        }
    }
    // Moved, but on its body's own object (or static): only the scale can matter.
    bool ownFrame = &bodyObject() == &gameObject();
    Vec3 scale = transform().lossyScale();
    if (ownFrame && inputsKnown_ && scale == builtScale_ && offset_ == builtOffset_ &&
        shapeFields() == builtFields_ && isTrigger_ == builtTrigger_ &&
        gameObject().layer == builtLayer_ && friction_ == builtFriction_ &&
        bounciness_ == builtBounciness_)
        return;
    inputsKnown_ = ownFrame;
    builtScale_ = scale;
    builtOffset_ = offset_;
    builtFields_ = shapeFields();

    std::array<ShapePart, kMaxParts> parts;
    auto now = std::span(parts).first(static_cast<size_t>(localParts(parts)));
    bool sameFixtures =
        static_cast<int>(now.size()) == fixtureCount_ && isTrigger_ == builtTrigger_;
    bool sameShape = sameFixtures;
    for (size_t i = 0; sameFixtures && i < now.size(); ++i) {
        sameFixtures = now[i].kind == built_[i].kind;
        sameShape = sameShape && samePart(now[i], built_[i]);
    }
    if (!sameFixtures) {
        // A trigger turned solid (or back) begins its contacts afresh, as the other kind.
        b2Body* target = body_ ? body_->body_ : staticBody_;
        destroyFixtures();
        createFixtures(target, now);
        return;
    }
    if (!sameShape) reshapeFixtures(now);
    if (gameObject().layer != builtLayer_) {
        builtLayer_ = gameObject().layer;
        for (int i = 0; i < fixtureCount_; ++i) fixtures_[i]->Refilter();
    }
    if (friction_ != builtFriction_ || bounciness_ != builtBounciness_) {
        // Contacts already in progress keep the old values.
        builtFriction_ = friction_;
        builtBounciness_ = bounciness_;
        for (int i = 0; i < fixtureCount_; ++i) {
            fixtures_[i]->SetFriction(friction_);
            fixtures_[i]->SetRestitution(bounciness_);
        }
    }
}

void Area::followBody(uint64_t before, uint64_t after) {
    if (syncedStamp_ == before && &bodyObject() == &gameObject()) syncedStamp_ = after;
}

Bounds Area::bounds() const {
    if (fixtureCount_ == 0) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    auto boxOf = [this](int i) {
        b2AABB box;
        fixtures_[i]->GetShape()->ComputeAABB(&box, fixtures_[i]->GetBody()->GetTransform(), 0);
        return box;
    };
    b2AABB all = boxOf(0);
    for (int i = 1; i < fixtureCount_; ++i) all.Combine(boxOf(i));
    return {fromB2(all.lowerBound), fromB2(all.upperBound)};
}

void Area::destroyFixtures() {
    for (int i = 0; i < fixtureCount_; ++i) {
        b2Fixture* f = fixtures_[i];
        fixtures_[i] = nullptr;
        f->GetBody()->DestroyFixture(f);
    }
    fixtureCount_ = 0;
}

}  // namespace engine
