/*
 * Checks how an environment scatters its props and places its side pieces. RearangeProp fills four
 * parents with big and small props at random spots and keeps references to them in two lists;
 * DestroyProp removes the listed objects and empties the lists. The fixture gives those parents an
 * offset and a scale of their own, so a mix-up of local and world values shows.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "theme/EnvironmentSkin.h"

namespace {

class EnvironmentSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(5);
        for (const char* name : {"big", "small"})
            engine::Templates::Register(name, [name](engine::Scene& s, engine::SceneObject* parent) {
                return s.CreateObject(name, parent);
            });
        engine::SceneObject* root = scene.CreateObject("Environment");
        skin = root->AddComponent<EnvironmentSkin>();
        for (engine::ObjectRef* parent : {&skin->leftPropParent, &skin->rightPropParent, &skin->topPropParent,
                                          &skin->bottomPropParent}) {
            engine::SceneObject* p = scene.CreateObject("Props", root);
            p->transform().SetPosition({10, 2, 0});
            // Under a parent scaled by 2, a prop meant to be 0.5 in the world needs a local scale
            // of 0.25.
            p->transform().SetLocalScale({2, 2, 2});
            *parent = p;
        }
        skin->bigPropObjects = {{"big", 0.5f}};
        skin->smallPropObjects = {{"small", 0.25f}};
    }
    void TearDown() override { engine::Templates::Clear(); }

    engine::Scene scene;
    EnvironmentSkin* skin = nullptr;
};

TEST_F(EnvironmentSkinTest, ScatterPlacesCountsWithinTheBoundsTurnedHalfRound) {
    struct Case {
        IntPair big, small;
        int minBig, maxBig, minSmall, maxSmall;
    };
    const Case cases[] = {
        {{3, 3}, {0, 0}, 3, 3, 0, 0},     // equal bounds: exactly that many
        {{5, 10}, {10, 20}, 5, 9, 10, 19}, // max excluded
    };
    for (const Case& c : cases) {
        skin->bigPropAmountMinMax = c.big;
        skin->smallPropAmountMinMax = c.small;
        // One draw could land inside the limits by luck; forty make a wrong bound likely to show.
        for (int run = 0; run < 40; ++run) {
            // Each call must clear the previous props first. Otherwise the case of exactly three
            // would count six on the second run.
            skin->RearangeProp();
            // Per side: each parent gets its own draw.
            for (const engine::ObjectRef* parent : {&skin->leftPropParent, &skin->rightPropParent}) {
                int big = 0, small = 0;
                for (const auto& p : skin->bigProp) big += p->Parent() == parent->Get();
                for (const auto& p : skin->smallProp) small += p->Parent() == parent->Get();
                EXPECT_GE(big, c.minBig);
                EXPECT_LE(big, c.maxBig);
                EXPECT_GE(small, c.minSmall);
                EXPECT_LE(small, c.maxSmall);
            }
        }
    }
    // Bounds given high to low still hold every prop; the world scale is the prop's own.
    skin->xBoundaries = {-1, -15};
    skin->zBoundaries = {-35, -1};
    skin->RearangeProp();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(skin->bigProp.empty());
    for (const auto& p : skin->bigProp) {
        const engine::Transform& t = p->transform();
        EXPECT_LE(t.LocalPosition().x, -1);
        EXPECT_GE(t.LocalPosition().x, -15);
        EXPECT_LE(t.LocalPosition().z, -1);
        EXPECT_GE(t.LocalPosition().z, -35);
        EXPECT_EQ(t.LocalPosition().y, 0);
        EXPECT_EQ(t.LocalEulerAngles(), engine::Vec3(0, -180, 0));
        EXPECT_NEAR(t.LossyScale().x, 0.5f, 1e-5f);
    }
}

TEST_F(EnvironmentSkinTest, DestroyPropDestroysAtOnceAndSkipsWhatIsGone) {
    skin->bigPropAmountMinMax = {2, 2};
    skin->smallPropAmountMinMax = {1, 1};
    skin->RearangeProp();
    // Four parents with two big props each make 8, and with one small prop each make 4.
    ASSERT_EQ(skin->bigProp.size(), 8u);
    ASSERT_EQ(skin->smallProp.size(), 4u);
    const size_t before = scene.ObjectCount();
    // One already gone, one destroyed by someone else at the end of the frame.
    scene.DestroyImmediate(skin->bigProp[0].Get());
    // A copy, since DestroyProp empties the list that holds the original reference.
    engine::ObjectRef pending = skin->smallProp[1];
    scene.Destroy(pending.Get());
    skin->DestroyProp();
    EXPECT_TRUE(skin->bigProp.empty());
    EXPECT_TRUE(skin->smallProp.empty());
    EXPECT_FALSE(pending.IsValid());
    // All 8 + 4 props count, including the one destroyed beforehand, because the total was taken
    // before that.
    EXPECT_EQ(scene.ObjectCount(), before - 12);  // gone now, not at the end of the frame
}

TEST_F(EnvironmentSkinTest, SidePiecesTakeWorldPositionsAndUniformScales) {
    engine::SceneObject* left = scene.CreateObject("Left", &skin->object());
    // With the root at (1, 0, 1), the world position (0, 0.5, 0) becomes (-1, 0.5, -1) locally, so
    // the two cannot be confused.
    skin->object().transform().SetPosition({1, 0, 1});
    skin->leftEnvironment = left;
    skin->SetLeftEnvironmentPosition({0, 0.5f, 0});
    skin->SetLeftEnvironmentScale(1.25f);
    EXPECT_EQ(skin->LeftEnvironmentPosition(), engine::Vec3(0, 0.5f, 0));
    EXPECT_EQ(left->transform().LocalPosition(), engine::Vec3(-1, 0.5f, -1));
    EXPECT_EQ(left->transform().LocalScale(), engine::Vec3(1.25f, 1.25f, 1.25f));
    // A template without a top piece: nothing to move, nothing breaks.
    skin->SetTopEnvironmentPosition({3, 0, 3});
    // The getter answers zero for a missing piece, not the position that was just passed in.
    EXPECT_EQ(skin->TopEnvironmentPosition(), engine::Vec3::Zero());
}

}  // namespace
