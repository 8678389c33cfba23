/*
 * Tests the tweens that move, scale and turn a Transform, together with the small helpers that
 * replace one component of a vector or colour. The tests step time with Frame and compare the
 * transform at chosen moments; end values are mostly compared exactly, as a finished tween lands
 * on its target.
 */
#include <gtest/gtest.h>

#include "framework/CoreExtensions.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace Zandrel;
using engine::Vec3;

namespace {

class TransformTweensTest : public tweentest::TweenFixture {
protected:
    engine::SceneObject* obj = scene.CreateObject("target");
    // Refers into obj, so it must be declared after it and must not be used once obj is destroyed.
    engine::Transform& t = obj->transform();
};

TEST_F(TransformTweensTest, BackOutScaleOvershootsThenSettlesExactlyOnTheEnd) {
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    DOScale(t, 1.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
    float peak = 0;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
        peak = std::max(peak, t.LocalScale().x);
    }
    // BackOut gives 1.375 at half time, so the scale there is 0.5 + 0.5 * 1.375 = 1.1875.
    EXPECT_GT(peak, 1.1f);
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Count(), 0);
}

TEST_F(TransformTweensTest, DestroyedTargetKillsItsCaseWithoutApplyingOrCallingBack) {
    bool called = false;
    // Holding the case in c keeps it readable after the runner has removed it.
    TweenCasePtr c = DOMove(t, {10, 0, 0}, 0.25f)->OnComplete([&] { called = true; });
    scene.DestroyImmediate(obj);
    Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(c->isCompleted);
    EXPECT_EQ(Count(), 0);
}

TEST_F(TransformTweensTest, MovesAxesPathsAndTurns) {
    engine::SceneObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({1, 0, 0});
    // Passing false keeps the local position, so the object moves to the parent's (1, 0, 0) and a
    // local y of 4 becomes (1, 4, 0) in the world.
    t.SetParent(&parent->transform(), false);
    DOLocalMoveY(t, 4.0f, 1.0f);
    DOScaleZ(t, 3.0f, 1.0f);
    Frame(0.5f);
    EXPECT_EQ(t.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 2));
    Frame(0.5f);
    EXPECT_EQ(t.Position(), Vec3(1, 4, 0));

    // Path: from (1, 4, 0) up to (1, 8, 0), then across to (5, 8, 0), at even speed.
    DoPath(t, {{1, 8, 0}, {5, 8, 0}}, 1.0f);
    // Both legs are 4 long, 8 in total. A quarter of the time covers 2 units, giving y = 6; three
    // quarters cover 6, which is 2 along the second leg, giving x = 3.
    Frame(0.25f);
    EXPECT_NEAR(t.Position().y, 6.0f, 1e-5f);
    Frame(0.5f);
    EXPECT_NEAR(t.Position().x, 3.0f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(t.Position(), Vec3(5, 8, 0));

    DOLookAt(t, t.Position() + Vec3(3, 0, 0), 0.5f);
    Frame(0.5f);
    Vec3 forward = t.Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// The scale goes from 1 to 2 in 0.5 s and then from 2 to 0.5 in 1 s. Halfway through the second
// phase it is (2 + 0.5) / 2 = 1.25, so no time is lost between the phases.
TEST_F(TransformTweensTest, PushScaleRunsBothPhasesWithTheirOwnTimes) {
    DOPushScale(t, 2.0f, 0.5f, 0.5f, 1.0f);
    Frame(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-5f);
    Frame(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-5f);
    Frame(0.5f);
    EXPECT_NEAR(t.LocalScale().x, 1.25f, 1e-5f);
    Frame(0.5f);
    EXPECT_EQ(t.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST(CoreExtensionsTest, ReplaceOneComponent) {
    EXPECT_EQ(CoreExtensions::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f), engine::ColorRGBA(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(CoreExtensions::SetX({1, 2, 3}, 9), Vec3(9, 2, 3));
    EXPECT_EQ(CoreExtensions::SetY({1, 2, 3}, 9), Vec3(1, 9, 3));
}

}  // namespace
