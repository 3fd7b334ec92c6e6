// Queries: overlap of a circle or box, and ray casts, by layer mask.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/area.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::Area;
using engine::Physics;
using engine::Vec2;

// Each query runs against this one still row, so expected distances are plain differences in x:
// the wall covers 1.5 to 2.5, the post 4.5 to 5.5, the capsule 7.5 to 10.5 and Back 14.5 to 15.5.
class PhysicsQuery : public testsupport::WorldFixture {
protected:
    // Along the x axis: a solid wall at x = 2, a trigger post at x = 5 on layer Pickup,
    // a lying capsule at x = 9 and a wall at x = 12 that is hidden; Back at x = 15.
    PhysicsQuery() {
        // Post names the Pickup layer, so the project that declares it is set before the scene is
        // loaded.
        setProject(R"({"layers": ["Default", "Pickup"]})");
        loadInline(R"({"objects": [
            {"name": "Wall", "position": [2, 0],
             "components": [{"type": "BoxArea", "size": [1, 4]}]},
            {"name": "Post", "layer": "Pickup", "position": [5, 0], "components": [
                {"type": "CircleArea", "radius": 0.5, "isTrigger": true}]},
            {"name": "Log", "position": [9, 0], "components": [
                {"type": "CapsuleArea", "size": [3, 1], "direction": "horizontal"}]},
            {"name": "Hidden", "shown": false, "position": [12, 0],
             "components": [{"type": "BoxArea"}]},
            {"name": "Back", "position": [15, 0],
             "components": [{"type": "BoxArea", "size": [1, 4]}]}]})");
    }
    // The flag is static and outlives the world: without this, a ray case that turns it off would
    // change the tests after it.
    ~PhysicsQuery() override { Physics::queriesStartInColliders = true; }

    Physics& physics() { return world->physics(); }
    uint32_t mask(std::initializer_list<std::string_view> layers) {
        return world->project().layerMask(layers);
    }
    static std::string nameOf(const Area* a) { return a ? a->gameObject().name : "none"; }
};

TEST_F(PhysicsQuery, OverlapFindsAreasOnTheMaskTriggersIncluded) {
    // The wall's right side is at 2.5, so a circle of radius 0.2 reaches it from 2.6 but not from
    // 2.8.
    EXPECT_EQ(nameOf(physics().overlapCircle({2.6f, 1.9f}, 0.2f)), "Wall");
    EXPECT_EQ(nameOf(physics().overlapCircle({2.8f, 0}, 0.2f)), "none");
    EXPECT_EQ(nameOf(physics().overlapCircle({5.6f, 0}, 0.2f)), "Post");
    EXPECT_EQ(nameOf(physics().overlapCircle({5.6f, 0}, 0.2f, mask({"Default"}))), "none");
    EXPECT_EQ(nameOf(physics().overlapCircle({2, 0}, 0.2f, mask({"Pickup"}))), "none");
    EXPECT_EQ(nameOf(physics().overlapCircle({12, 0}, 1)), "none") << "hidden";

    // A box 3 long, turned 90 degrees, reaches the wall's top from above; flat it does not.
    EXPECT_EQ(nameOf(physics().overlapBox({2, 3.4f}, {3, 0.2f}, 90)), "Wall");
    // Turned, the box reaches down to 3.4 - 1.5 = 1.9, below the wall's top at 2; flat, it stops
    // at 3.4 - 0.1 = 3.3.
    EXPECT_EQ(nameOf(physics().overlapBox({2, 3.4f}, {3, 0.2f}, 0)), "none");

    std::array<Area*, 8> all{};
    // This circle and the box below both span x from 0.5 to 15.5, which takes in the four shown
    // areas; the Default mask then drops Post and leaves three.
    EXPECT_EQ(physics().overlapCircleAll({8, 0}, 7.5f, all), 4) << "the capsule counts once";
    EXPECT_EQ(physics().overlapBoxAll({8, 0}, {15, 1}, 0, all, mask({"Default"})), 3);
    // Four areas match, but the count stops at the room in the span.
    EXPECT_EQ(physics().overlapCircleAll({8, 0}, 7.5f, std::span(all).first(2)), 2);
}

TEST_F(PhysicsQuery, DisabledAreasAreNotFound) {
    object("Wall").getComponent<Area>()->setEnabled(false);
    EXPECT_EQ(nameOf(physics().overlapCircle({2, 0}, 0.2f)), "none");
    EXPECT_EQ(nameOf(physics().rayCast({0, 0}, {1, 0}, 20)->area), "Post");
}

struct RayCase {
    const char* what;
    Vec2 origin;
    bool startInside;
    const char* layers;  // "" for all
    const char* hit;
    float distance;
    Vec2 normal;
};

// Inherits the row of objects and also the destructor that resets the static flag each case sets.
class PhysicsRay : public PhysicsQuery, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRay, ClosestHitAlongTheRay) {
    const RayCase& c = GetParam();
    Physics::queriesStartInColliders = c.startInside;
    uint32_t layers = std::string(c.layers).empty() ? Physics::kAllLayers : mask({c.layers});
    // The direction has length 2, yet distances are expected in world units: its length must not
    // scale the result.
    auto hit = physics().rayCast(c.origin, {2, 0}, 20, layers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(nameOf(hit->area), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4);
    // The fraction is the share of the ray's full length of 20, so a hit at 1.5 gives 0.075.
    EXPECT_NEAR(hit->fraction, c.distance / 20, 1e-5);
    EXPECT_NEAR(hit->point.x, c.origin.x + c.distance, 1e-4);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4);
}

// Each distance runs from the origin to the near face of what is hit: Post from inside the wall is
// 4.5 - 2 = 2.5, Back from inside the capsule is 14.5 - 7.8 = 6.7. A start inside a reported area
// gives distance 0 and a normal facing back along the ray.
INSTANTIATE_TEST_SUITE_P(
    PhysicsQuery, PhysicsRay,
    ::testing::Values(
        RayCase{"first_solid", {0, 0}, true, "", "Wall", 1.5f, {-1, 0}},
        RayCase{"trigger_on_its_layer", {0, 0}, true, "Pickup", "Post", 4.5f, {-1, 0}},
        RayCase{"from_inside_reports_it", {2, 0}, true, "", "Wall", 0, {-1, 0}},
        RayCase{"from_inside_skips_it", {2, 0}, false, "", "Post", 2.5f, {-1, 0}},
        // Inside one rounded end of the capsule: its middle and far end are skipped too.
        RayCase{"from_inside_a_capsule", {7.8f, 0}, false, "", "Back", 6.7f, {-1, 0}},
        RayCase{"past_the_hidden_wall", {10.6f, 0}, true, "", "Back", 3.9f, {-1, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PhysicsQuery, RayMissesBeyondItsLength) {
    // The wall's face is at 1.5, so this ray ends 0.1 short of it.
    EXPECT_FALSE(physics().rayCast({0, 0}, {1, 0}, 1.4f).has_value());
    EXPECT_FALSE(physics().rayCast({0, 0}, {-1, 0}, 20).has_value());
}

}  // namespace
