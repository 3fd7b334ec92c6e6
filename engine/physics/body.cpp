#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/physics.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {
b2BodyType b2TypeOf(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

Body::~Body() {
    if (body_) destroyBody();
}

bool Body::shouldRun() const { return simulated_ && isActiveAndEnabled(); }

b2Body* Body::ensureBody() {
    if (body_) return body_;
    Physics& physics = world().physics();
    b2Transform pose = planarPose(transform());
    b2BodyDef d;
    d.type = b2TypeOf(type_);
    d.position = pose.p;
    d.angle = pose.q.GetAngle();
    d.linearVelocity = toB2(velocity_);
    d.angularVelocity = angularVelocity_ * kDegToRad;
    d.linearDamping = linearDrag_;
    d.angularDamping = angularDrag_;
    d.fixedRotation = freezeRotation_;
    d.bullet = bullet_;
    d.allowSleep = canSleep_;
    d.enabled = shouldRun();
    d.gravityScale = gravityScale_;
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics.box2d().CreateBody(&d);
    physics.addBody(*this);
    rememberPose();
    applyMass();
    return body_;
}

void Body::destroyBody() {
    Physics& physics = world().physics();
    // Box2D takes the areas' fixtures with the body; they learn of it after, so that
    // the contacts that end now still name live areas.
    std::vector<Area*> areas = std::move(areas_);
    areas_.clear();
    physics.box2d().DestroyBody(body_);
    body_ = nullptr;
    physics.removeBody(*this);
    for (Area* a : areas) a->bodyGone();
    // A Body removed on its own leaves its areas in the world: they move to the next
    // body up, or stand still.
    for (Area* a : areas) a->bind();
}

void Body::onShown() {
    bool existed = body_ != nullptr;
    ensureBody();
    if (existed) {
        body_->SetEnabled(shouldRun());
        pushPose();
    } else {
        // Areas below that are already in the world (this Body was added at run time)
        // move onto it.
        std::vector<Area*> below;
        gameObject().getComponentsInChildren(below);
        for (Area* a : below)
            if (a->inWorld() && a->gameObject().getComponentInParent<Body>() == this &&
                a->body_ != this)
                a->rebind();
    }
}

void Body::onHidden() {
    if (body_) body_->SetEnabled(false);
}

void Body::onRemoved() {
    if (body_) destroyBody();
}

void Body::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData m;
    body_->GetMassData(&m);
    float mass = mass_ > 0 ? mass_ : 1.0f;
    // Box2D derives mass from the solid areas' size; the game sets it per body, and
    // the inertia keeps the areas' distribution.
    float scale = m.mass > 0 ? mass / m.mass : 0.0f;
    m.mass = mass;
    m.I *= scale;
    body_->SetMassData(&m);
}

void Body::rememberPose() {
    lastPosition_ = transform().position();
    lastRotation_ = transform().rotation();
    lastAngle_ = body_ ? body_->GetAngle() : 0.0f;
    lastStamp_ = transform().poseStamp();
}

void Body::pushPose() {
    if (!body_ || !body_->IsEnabled()) return;
    Transform& t = transform();
    const uint64_t stamp = t.poseStamp();
    if (stamp == lastStamp_) return;  // nothing set it since physics last saw it
    lastStamp_ = stamp;
    if (t.position() == lastPosition_ && t.rotation() == lastRotation_) return;
    b2Transform pose = planarPose(t);
    body_->SetTransform(pose.p, pose.q.GetAngle());
    body_->SetAwake(true);
    rememberPose();
}

void Body::pullPose() {
    if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) return;
    Transform& t = transform();
    const uint64_t seen = lastStamp_;
    const bool movedByCode = t.poseStamp() != seen;
    b2Vec2 p = body_->GetPosition();
    Vec3 old = movedByCode ? t.position() : lastPosition_;
    if (p.x != old.x || p.y != old.y) t.setPosition({p.x, p.y, old.z});
    float angle = body_->GetAngle();
    if (angle != lastAngle_) t.setRotation(turnedAboutZ(t.rotation(), angle - lastAngle_));
    rememberPose();
    // Only the step moved the object: the areas on it keep their shapes.
    if (!movedByCode)
        for (Area* a : areas_) a->followBody(seen, lastStamp_);
}

void Body::setBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(b2TypeOf(type));
    applyMass();
}

Vec2 Body::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Body::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(toB2(v));
}

float Body::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Body::addForce(Vec2 force, ForceMode mode) {
    if (!body_) {
        // Not in the world yet: an impulse still counts, a force has no step to act in.
        if (mode == ForceMode::Impulse) velocity_ += force * (1.0f / (mass_ > 0 ? mass_ : 1.0f));
        return;
    }
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    } else {
        body_->ApplyForceToCenter(toB2(force), true);
    }
}

void Body::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Body::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Body::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Body::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (!body_) return;
    body_->SetFixedRotation(frozen);
    applyMass();
}

void Body::setMass(float mass) {
    mass_ = mass;
    applyMass();
}

void Body::setBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Body::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (!body_) return;
    body_->SetEnabled(shouldRun());
    pushPose();
}

Vec2 Body::position() const {
    return body_ ? fromB2(body_->GetPosition()) : transform().position().xy();
}

float Body::rotation() const {
    float angle = body_ ? body_->GetAngle() : planarPose(transform()).q.GetAngle();
    float degrees = std::fmod(angle * kRadToDeg, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace engine
