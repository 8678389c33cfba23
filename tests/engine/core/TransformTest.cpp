/*
 * Checks how a transform combines its own placement with its parent's, and how rotations convert
 * to and from Euler angles. The hierarchy tests place objects through world or local setters and
 * read the result back through the other side. Comparisons allow a small error, except where a
 * value must come back exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, ChildWorldPositionFollowsParentPositionRotationAndScale) {
    Engine eng;
    Scene& s = eng.GetScene();
    Transform& parent = s.CreateObject("p")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = s.CreateObject("c", &parent.object())->transform();
    child.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z into +X; scale 2 doubles it.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    // The inverse undoes all three parts of the parent: (12, 0, 0) less its position is (2, 0, 0),
    // turned back is (0, 0, 2), and halved is (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
}

TEST(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    Engine eng;
    Scene& s = eng.GetScene();
    Transform& parent = s.CreateObject("p")->transform();
    parent.SetPosition({5, 1, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    Transform& a = s.CreateObject("a")->transform();
    a.SetPosition({1, 2, 3});
    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 2, 3});
    ExpectNear(a.EulerAngles(), {0, 0, 0});

    Transform& b = s.CreateObject("b")->transform();
    b.SetLocalPosition({1, 0, 0});
    // With false the local placement is kept and the world one changes: the parent's roll of 90
    // turns local +X into +Y, so (1, 0, 0) lands at (5, 1, 0) + (0, 1, 0).
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 0, 0});
    ExpectNear(b.Position(), {5, 2, 0});

    a.SetParent(nullptr, true);
    ExpectNear(a.Position(), {1, 2, 3});
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST(TransformTest, EulerAnglesRoundTripThroughRotations) {
    for (Vec3 e : {Vec3{30, 45, 60}, Vec3{0, 270, 0}, Vec3{10, 200, 350}, Vec3{0, 0, 0}}) {
        // Different angle triples can describe one rotation, so the angles are not compared
        // directly; both are turned into quaternions again.
        Vec3 back = Quat::Euler(e).EulerAngles();
        Quat q1 = Quat::Euler(e), q2 = Quat::Euler(back);
        // Same rotation (q and -q are the same rotation).
        float dot = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
    }
    ExpectNear(Quat::Euler({90, 0, 0}) * Vec3::Forward(), {0, -1, 0});
    ExpectNear(Quat::Euler({0, 0, 90}) * Vec3::Right(), {0, 1, 0});
    // A turn about the vertical alone is the same rotation, to the bit, as the
    // three turns composed.
    for (float yaw : {0.0f, 37.5f, 90.0f, 181.25f, 359.9f, -45.0f}) {
        const Quat alone = Quat::Euler({0, yaw, 0});
        const Quat composed = Quat::AngleAxis(yaw, Vec3::Up()) * Quat::AngleAxis(0, Vec3::Right()) *
                              Quat::AngleAxis(0, Vec3::Forward());
        EXPECT_EQ(alone.y, composed.y) << yaw;
        EXPECT_EQ(alone.w, composed.w) << yaw;
        EXPECT_EQ(alone.x, 0.0f);
        EXPECT_EQ(alone.z, 0.0f);
    }
}

TEST(TransformTest, LocalEulerAnglesReadBackAsSet) {
    Engine eng;
    Transform& t = eng.GetScene().CreateObject("t")->transform();
    // The local angles are returned as they were set, while EulerAngles is worked out from the
    // rotation: -90 comes back as 270 and two full turns as 0.
    t.SetLocalEulerAngles({0, -90, 720});
    EXPECT_EQ(t.LocalEulerAngles(), (Vec3{0, -90, 720}));
    ExpectNear(t.EulerAngles(), {0, 270, 0});
    // A turn set as a quaternion reads back as its angles; angles set after it, as set.
    t.SetLocalRotation(Quat::Euler({0, 30, 0}));
    ExpectNear(t.LocalEulerAngles(), {0, 30, 0});
    t.SetRotation(Quat::Euler({0, 40, 0}));
    t.SetLocalEulerAngles({0, 400, 0});
    EXPECT_EQ(t.LocalEulerAngles(), (Vec3{0, 400, 0}));
    // Changes the rotation in between, so that the next read cannot pass on angles left from the
    // earlier call.
    t.SetRotation(Quat::Euler({0, 40, 0}));
    t.SetLocalEulerAngles({0, -45, 0}, Quat::Euler({0, -45, 0}));
    EXPECT_EQ(t.LocalEulerAngles(), (Vec3{0, -45, 0}));
}

}  // namespace
