// Bodies and areas: falling, resting, body types, mass, poses both ways, shapes and scale.
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::Body;
using engine::Vec2;
using engine::Vec3;

// Both parameterised suites below derive from this fixture, so a change to its helpers reaches
// every test here.
class PhysicsBody : public testsupport::WorldFixture {
protected:
    // A wide ground whose top is at y = 0, and `object` (JSON) above it.
    void loadOnGround(const std::string& object) {
        // The text is spliced in after Ground inside the "objects" array, so it may hold several
        // objects separated by commas, but no enclosing brackets and no trailing comma. Ground is
        // 1 high and centred at -0.5, which puts its top at 0; it spans x from -20 to 20, so test
        // objects must stay within that to land on it.
        loadInline(R"({"objects": [
            {"name": "Ground", "position": [0, -0.5],
             "components": [{"type": "BoxArea", "size": [40, 1]}]}, )" +
                   object + "]}");
    }
    // Gives the pose in world space, read from the transform and not from the body, so it also
    // checks that physics wrote its result back.
    Vec3 position(const char* name) { return object(name).transform.position(); }
};

// Box2D keeps polygons a skin (0.01) apart from what they touch, on each side.
constexpr float kSkin = 0.03f;

struct RestCase {
    // Becomes the test's name once spaces turn into underscores, so it must be unique and
    // otherwise hold only letters and digits.
    const char* what;
    const char* object;  // named "Thing", dropped from y = 2
    // The distance from Thing's origin down to the lowest point of its area, which is not half the
    // height when the area is offset or sits on a child.
    float restingY;      // of Thing's centre, with the ground's top at 0
};

class PhysicsRest : public PhysicsBody, public ::testing::WithParamInterface<RestCase> {};

// The fall is checked in flight first, then at rest, so an object that merely starts near its
// resting height cannot pass.
TEST_P(PhysicsRest, FallsAndRestsOnTheGroundAtItsSize) {
    loadOnGround(GetParam().object);
    // Free fall covers about 0.44 in 0.3 s. The tallest cases have only 2 - 1.5 = 0.5 of room, so
    // a longer wait here would measure the landing instead of the fall.
    seconds(0.3);
    float fallen = 2 - position("Thing").y;
    EXPECT_GT(fallen, 0.2f) << "gravity pulls it down";
    seconds(2.5);
    // Centring the range half a skin up accepts restingY to restingY + 0.03: a gap above the
    // ground is allowed, sinking into it is not.
    EXPECT_NEAR(position("Thing").y, GetParam().restingY + kSkin / 2, kSkin / 2);
    EXPECT_NEAR(position("Thing").x, 0, 1e-3);
    // Height alone could match while still passing through, so the body must also have stopped.
    EXPECT_NEAR(object("Thing").getComponent<Body>()->velocity().y, 0, 1e-2);
}

// How restingY follows from each case: the scaled box gives 1 * 3 / 2 = 1.5, and the mirrored one
// the same because only the scale's magnitude counts. The offset box has its centre 1 below the
// origin, so 1 + 0.5 = 1.5. The circle takes the larger scale axis, 0.25 * 2 = 0.5. The capsules
// give half their height, 0.75 and 0.4. The child area sits 1 below with half height 0.5 / 2, so
// 1.25.
INSTANTIATE_TEST_SUITE_P(
    PhysicsShapes, PhysicsRest,
    ::testing::Values(
        RestCase{"box", R"({"name": "Thing", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true}, {"type": "BoxArea", "size": [1, 1]}]})",
                 0.5f},
        RestCase{"scaled box",
                 R"({"name": "Thing", "position": [0, 2], "scale": [2, 3], "components": [
            {"type": "Body", "freezeRotation": true}, {"type": "BoxArea", "size": [1, 1]}]})",
                 1.5f},
        RestCase{"mirrored box",
                 R"({"name": "Thing", "position": [0, 2], "scale": [-2, -3], "components": [
            {"type": "Body", "freezeRotation": true}, {"type": "BoxArea", "size": [1, 1]}]})",
                 1.5f},
        RestCase{"box with offset", R"({"name": "Thing", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true},
            {"type": "BoxArea", "size": [1, 1], "offset": [0, -1]}]})",
                 1.5f},
        RestCase{"circle", R"({"name": "Thing", "position": [0, 2], "scale": [1, 2], "components": [
            {"type": "Body", "freezeRotation": true}, {"type": "CircleArea", "radius": 0.25}]})",
                 0.5f},
        RestCase{"upright capsule", R"({"name": "Thing", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true},
            {"type": "CapsuleArea", "size": [0.8, 1.5]}]})",
                 0.75f},
        RestCase{"lying capsule", R"({"name": "Thing", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true},
            {"type": "CapsuleArea", "size": [1.5, 0.8], "direction": "horizontal"}]})",
                 0.4f},
        RestCase{"area on a child", R"({"name": "Thing", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true}],
            "children": [{"name": "Feet", "position": [0, -1], "scale": [1, 0.5],
                          "components": [{"type": "BoxArea", "size": [1, 1]}]}]})",
                 1.25f}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "area on a
        // child" becomes "area_on_a_child".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(PhysicsBody, BodyTypesAndGravityScale) {
    // Semi-implicit Euler: after n steps of dt, y = -g * scale * dt² * n(n+1)/2.
    loadOnGround(R"(
        {"name": "Heavy", "position": [-6, 20], "components": [
            {"type": "Body", "gravityScale": 2}, {"type": "CircleArea"}]},
        {"name": "Floating", "position": [-3, 20], "components": [
            {"type": "Body", "gravityScale": 0, "velocity": [1, 0]}, {"type": "CircleArea"}]},
        {"name": "Mover", "position": [0, 1], "components": [
            {"type": "Body", "bodyType": "kinematic", "velocity": [0, -2]},
            {"type": "CircleArea"}]},
        {"name": "Post", "position": [3, 5], "components": [
            {"type": "Body", "bodyType": "static"}, {"type": "CircleArea"}]})");
    // Stepping the world directly gives exactly 15 fixed steps, which the closed formulas below
    // depend on.
    for (int i = 0; i < 15; ++i) world->step(engine::Time::kFixedStep);
    // Both are floats, so the formula stays in floating point. With n = 15 the factor n(n+1)/2 is
    // 120.
    const float dt = engine::Time::kFixedStep, n = 15;
    EXPECT_NEAR(position("Heavy").y, 20 - 9.81f * 2 * dt * dt * n * (n + 1) / 2, 1e-3);
    // With a gravity scale of 0 the height must hold while the starting velocity still carries the
    // body sideways.
    EXPECT_NEAR(position("Floating").y, 20, 1e-5);
    EXPECT_NEAR(position("Floating").x, -3 + n * dt, 1e-4);
    // Kinematic: no gravity, and static ground does not stop it.
    EXPECT_NEAR(position("Mover").y, 1 - 2 * n * dt, 1e-4);
    // A static body has no motion to write back, so its pose is compared for equality instead of
    // within a tolerance.
    EXPECT_EQ(position("Post"), (Vec3{3, 5, 0}));
}

// Light is the larger box but has no mass given, and an impulse of 3 gives it a velocity of 3, so
// its mass is 1 and not its area of 9. Heavy gets 3 / 4 = 0.75.
TEST_F(PhysicsBody, ImpulseChangesVelocityByTheBodysMassNotItsSize) {
    loadInline(R"({"objects": [
        {"name": "Light", "components": [
            {"type": "Body", "gravityScale": 0}, {"type": "BoxArea", "size": [3, 3]}]},
        {"name": "Heavy", "position": [10, 0], "components": [
            {"type": "Body", "gravityScale": 0, "mass": 4},
            {"type": "BoxArea", "size": [0.5, 0.5]}]}]})");
    // No step runs between the impulse and the velocity checks: an impulse has to show in the
    // velocity at once.
    object("Light").getComponent<Body>()->addForce({0, 3}, engine::ForceMode::Impulse);
    object("Heavy").getComponent<Body>()->addForce({0, 3}, engine::ForceMode::Impulse);
    EXPECT_NEAR(object("Light").getComponent<Body>()->velocity().y, 3, 1e-5);
    EXPECT_NEAR(object("Heavy").getComponent<Body>()->velocity().y, 0.75f, 1e-5);
}

TEST_F(PhysicsBody, CodeMovingAnObjectTeleportsItsBodyAndPhysicsWritesPosesBack) {
    loadOnGround(R"(
        {"name": "Crate", "position": [0, 0.52], "components": [
            {"type": "Body", "freezeRotation": true}, {"type": "BoxArea"}]},
        {"name": "Wheel", "position": [5, 10], "rotation": [0, 180, 0], "components": [
            {"type": "Body", "gravityScale": 0, "angularVelocity": 90}, {"type": "CircleArea"}]})");
    // Lets the crate settle on the ground first, so the move below has to take hold on a body that
    // is already resting.
    frames(30);
    // The z of 2 has no counterpart in the 2D simulation and must survive the write-back.
    object("Crate").transform.setPosition({8, 4, 2});
    world->step(engine::Time::kFixedStep);
    Vec3 p = position("Crate");
    EXPECT_NEAR(p.x, 8, 1e-5);
    EXPECT_LT(p.y, 4) << "falls on from where code put it";
    // One step from rest falls only a few thousandths, so this bound catches a crate that kept
    // some other pose or speed.
    EXPECT_GT(p.y, 3.9f);
    EXPECT_EQ(p.z, 2) << "depth is the object's own";

    // Turning is written back about the viewing axis; a flipped object stays flipped.
    EXPECT_NEAR(object("Wheel").getComponent<Body>()->rotation(), 180 + 0.52f * 90, 1.0f);
    // The half turn about y points right along -x; turning on by 0.52 s * 90 = 46.8 degrees leaves
    // x at about -0.68. A lost flip would make it positive.
    EXPECT_NEAR(object("Wheel").transform.right().x, -std::cos(0.52f * 90 * engine::kDegToRad),
                0.03f);
    // Tells the flip from a plain half turn about z: both give the same right vector, but the
    // plain turn would make up's y negative.
    EXPECT_NEAR(object("Wheel").transform.up().y, std::cos(0.52f * 90 * engine::kDegToRad), 0.03f);
}

TEST_F(PhysicsBody, ScaleChangedByCodeResizesTheAreaAtTheNextStep) {
    loadInline(R"({"objects": [
        {"name": "Block", "position": [1, 1], "components": [
            {"type": "BoxArea", "size": [1, 2], "offset": [1, 0]}]}]})");
    // The reference is kept across the step on purpose, so the same component must report the new
    // shape.
    auto& area = *object("Block").getComponent<engine::BoxArea>();
    EXPECT_NEAR(area.bounds().size().x, 1, 0.03f);
    // Expected from this: width 1 * 3 = 3, height 2 * 0.5 = 1, and an offset of 1 * -3, which
    // moves the centre from x = 2 to x = -2.
    object("Block").transform.setLocalScale({-3, 0.5f, 1});
    world->step(engine::Time::kFixedStep);
    engine::Bounds b = area.bounds();
    EXPECT_NEAR(b.size().x, 3, 0.03f);
    EXPECT_NEAR(b.size().y, 1, 0.03f);
    EXPECT_NEAR(b.center().x, 1 - 3, 1e-4) << "a negative scale mirrors the offset";
    EXPECT_NEAR(b.center().y, 1, 1e-4);
}

// An area in a world that has run a while, where nothing changed for several steps,
// then one change by code: the next step puts the area where the change says.
struct AreaChangeCase {
    const char* what;
    // Looked up after the change has run, so a case that reparents must give the new path.
    const char* area;  // "Holder/Sign" (static) or "Mover/Arm" (on Mover's body)
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(engine::World&);
    // Expected world bounds after the step, not local values.
    Vec2 center, size;
};

class PhysicsAreaChange : public PhysicsBody,
                          public ::testing::WithParamInterface<AreaChangeCase> {};

TEST_P(PhysicsAreaChange, ReachesTheAreaAtTheNextStep) {
    const AreaChangeCase& c = GetParam();
    // Other comes first: an object made before the area is what a reparent must not
    // hide behind.
    loadInline(R"({"objects": [
        {"name": "Other", "position": [10, 5]},
        {"name": "Holder", "position": [0, 5], "children": [
            {"name": "Sign", "position": [2, 0], "components": [{"type": "BoxArea"}]}]},
        {"name": "Mover", "position": [-5, 5], "components": [{"type": "Body", "gravityScale": 0}],
         "children": [{"name": "Arm", "position": [1, 0], "components": [{"type": "BoxArea"}]}]}]})");
    // Gives the world several quiet frames first, so the change must be noticed later and not just
    // picked up when the area is first set up.
    frames(5);
    c.change(*world);
    // Exactly one step is allowed for the change to arrive. Mover has no gravity and no velocity,
    // so this step adds no motion of its own to the expected centres.
    world->step(engine::Time::kFixedStep);
    engine::Bounds b = object(c.area).getComponent<engine::BoxArea>()->bounds();
    EXPECT_NEAR(b.center().x, c.center.x, 0.03f) << c.what;
    EXPECT_NEAR(b.center().y, c.center.y, 0.03f) << c.what;
    EXPECT_NEAR(b.size().x, c.size.x, 0.03f) << c.what;
    EXPECT_NEAR(b.size().y, c.size.y, 0.03f) << c.what;
}

// Sign starts at (0 + 2, 5) and Arm at (-5 + 1, 5), both of size 1 by 1. In the reparent case,
// passing false keeps the local position, so Sign lands at Other's (10, 5) plus (2, 0), which is
// (12, 5); keeping the world position would leave it at (2, 5).
INSTANTIATE_TEST_SUITE_P(
    CodeChanges, PhysicsAreaChange,
    ::testing::Values(
        AreaChangeCase{"nothing changed", "Holder/Sign", [](engine::World&) {}, {2, 5}, {1, 1}},
        AreaChangeCase{"its parent moved",
                       "Holder/Sign",
                       [](engine::World& w) {
                           w.find("Holder")->transform.setPosition({0, 8, 0});
                       },
                       {2, 8},
                       {1, 1}},
        AreaChangeCase{"its parent turned a quarter",
                       "Holder/Sign",
                       [](engine::World& w) {
                           // The local (2, 0) turns to (0, 2), so the centre is (0, 7). A quarter
                           // turn maps the unit square onto itself, so the size stays.
                           w.find("Holder")->transform.setEulerAngles({0, 0, 90});
                       },
                       {0, 7},
                       {1, 1}},
        AreaChangeCase{"its parent grew",
                       "Holder/Sign",
                       [](engine::World& w) {
                           // Scale reaches both the child's distance, 2 * 2 = 4, and its size, 2
                           // by 3.
                           w.find("Holder")->transform.setLocalScale({2, 3, 1});
                       },
                       {4, 5},
                       {2, 3}},
        AreaChangeCase{
            "it moved to another parent",
            "Other/Sign",
            [](engine::World& w) { w.find("Holder/Sign")->setParent(w.find("Other"), false); },
            {12, 5},
            {1, 1}},
        AreaChangeCase{
            "its offset changed",
            "Holder/Sign",
            [](engine::World& w) {
                w.find("Holder/Sign")->getComponent<engine::BoxArea>()->setOffset({0, 1});
            },
            {2, 6},
            {1, 1}},
        AreaChangeCase{"its size changed",
                       "Holder/Sign",
                       [](engine::World& w) {
                           w.find("Holder/Sign")->getComponent<engine::BoxArea>()->setSize({3, 1});
                       },
                       {2, 5},
                       {3, 1}},
        AreaChangeCase{"moved on its body's object",
                       "Mover/Arm",
                       [](engine::World& w) {
                           // The area moves relative to its body while the body stays put: (-5 +
                           // 3, 5 + 1) = (-2, 6).
                           w.find("Mover/Arm")->transform.setLocalPosition({3, 1, 0});
                       },
                       {-2, 6},
                       {1, 1}},
        AreaChangeCase{"its body's object moved",
                       "Mover/Arm",
                       [](engine::World& w) {
                           // Here the body itself is teleported and the area must follow, keeping
                           // its local 1 to the right.
                           w.find("Mover")->transform.setPosition({0, 0, 0});
                       },
                       {1, 0},
                       {1, 1}}),
    [](const auto& info) {
        std::string name;
        // Dropping everything but letters and digits also removes apostrophes, so "its body's
        // object moved" becomes "itsbodysobjectmoved". The cast is needed because isalnum is
        // undefined for negative char values.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST_F(PhysicsBody, BadBodyTypeIsRefusedWithThePlaceInTheFile) {
    // The scene is loaded by hand here because the failed result and its message are what is
    // checked.
    makeWorld();
    EXPECT_FALSE(world->loadSceneText(R"({"objects": [
        {"name": "A", "components": [{"type": "Body", "bodyType": "floaty"}]}]})",
                                      "scenes/Test.json"));
    // The whole message is compared, so its wording, the zero-based path to the field and the
    // order of the allowed values are all fixed by this test.
    EXPECT_EQ(world->lastError(),
              "scenes/Test.json: objects[0].components[0].bodyType: expected "
              "\"dynamic\", \"kinematic\" or \"static\", got \"floaty\"");
}

}  // namespace
