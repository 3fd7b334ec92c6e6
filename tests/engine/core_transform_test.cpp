/*
 * Checks that Euler angles, quaternions and parent links put objects where expected. The plain
 * tests turn unit axes through a quaternion; the fixture tests load small JSON scenes and read
 * world-space values back through the transforms.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The roll about z acts before the turn about y. For {0, 180, -2} the right axis first becomes
// (cos 2, -sin 2), then the half turn negates x.
TEST(Transform, EulerDegreesGiveRightAndUpDirections) {
    struct Case {
        Vec3 euler;
        Vec3 right;
        Vec3 up;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
        {{0, 180, 0}, {-1, 0, 0}, {0, 1, 0}},
        // Facing left and tilted by two degrees: the right direction points left.
        {{0, 180, -2},
         {-std::cos(2 * engine::kDegToRad), -std::sin(2 * engine::kDegToRad), 0},
         {-std::sin(2 * engine::kDegToRad), std::cos(2 * engine::kDegToRad), 0}},
    };
    for (const auto& c : cases) {
        Quat q = Quat::euler(c.euler);
        expectNear(q * Vec3{1, 0, 0}, c.right);
        expectNear(q * Vec3{0, 1, 0}, c.up);
    }
}

TEST(Transform, EulerRoundTrips) {
    for (Vec3 e : {Vec3{0, 0, 30}, Vec3{10, 20, 30}, Vec3{0, 180, 358}}) {
        Quat back = Quat::euler(Quat::euler(e).toEuler());
        // Compares directions, not angles, because several Euler triples name one rotation: 358
        // and -2 degrees are the same roll.
        expectNear(back * Vec3{1, 0, 0}, Quat::euler(e) * Vec3{1, 0, 0});
        expectNear(back * Vec3{0, 1, 0}, Quat::euler(e) * Vec3{0, 1, 0});
    }
}

class TransformInWorld : public testsupport::WorldFixture {};

TEST_F(TransformInWorld, ChildFollowsParentPositionRotationAndScale) {
    loadInline(R"({"objects": [
        {"name": "Parent", "position": [10, 5], "rotation": 90, "scale": [2, 2],
         "children": [{"name": "Child", "position": [1, 0]}]}]})");
    auto& child = object("Parent/Child");
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2), then moved by (10, 5).
    expectNear(child.transform.position(), {10, 7, 0});
    expectNear(child.transform.right(), {0, 1, 0});

    child.transform.setPosition({4, 4, 0});
    expectNear(child.transform.position(), {4, 4, 0});
    // The child sits at (-6, -1) from its parent, and keeps that offset when the parent moves to
    // the origin.
    object("Parent").transform.setPosition({0, 0, 0});
    expectNear(child.transform.position(), {-6, -1, 0});
}

TEST_F(TransformInWorld, ReparentKeepsWorldPose) {
    loadInline(R"({"objects": [{"name": "A", "position": [3, 0]},
                               {"name": "B", "position": [1, 1], "rotation": 45}]})");
    auto& a = object("A");
    a.setParent(&object("B"));
    expectNear(a.transform.position(), {3, 0, 0});
    EXPECT_EQ(object("B/A").name, "A");
}

}  // namespace
