/*
 * Checks how scenery built from a template is fitted around a level's board and swapped for
 * another. A level start hands the controller the board's size, and applying an environment makes
 * an instance and places its four side pieces. The two may come in either order: a later level
 * start lays out the instance already there. The templates live in a shared registry, so the
 * fixture fills it before each test and empties it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "theme/EnvironmentController.h"

namespace {

using engine::Vec3;

class EnvironmentControllerTest : public ::testing::Test {
protected:
    // The controller has to exist in the scene before the tests use its static calls. Two
    // templates are registered: one with a full set of sides, one lacking the skin component.
    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine.GetScene().CreateObject("Theme")->AddComponent<EnvironmentController>();
        // Sides start where the template puts them: one unit up its own axis.
        engine::Templates::Register("park", [](engine::Scene& s, engine::SceneObject* parent) {
            engine::SceneObject* root = s.CreateObject("park", parent);
            auto* skin = root->AddComponent<EnvironmentSkin>();
            engine::ObjectRef* sides[] = {&skin->leftEnvironment, &skin->topEnvironment, &skin->rightEnvironment,
                                          &skin->bottomEnvironment};
            for (int i = 0; i < 4; ++i) {
                engine::SceneObject* side = s.CreateObject("side", root);
                side->transform().SetLocalPosition({0, static_cast<float>(i + 1), 0});
                // Each side gets its own turn of 0, 90, 180 or 270 degrees, so a layout that
                // changed the rotation would be noticed.
                side->transform().SetLocalEulerAngles({0, 90.0f * static_cast<float>(i), 0});
                *sides[i] = side;
            }
            return root;
        });
        engine::Templates::Register("plain", [](engine::Scene& s, engine::SceneObject* parent) {
            return s.CreateObject("plain", parent);
        });
    }
    void TearDown() override {
        engine::Templates::Clear();
        engine::Log::ResetSink();
    }
    // Keeps the order left, top, right, bottom, which the expected lists below rely on.
    static std::vector<Vec3> Corners(const EnvironmentSkin& e) {
        return {e.LeftEnvironmentPosition(), e.TopEnvironmentPosition(), e.RightEnvironmentPosition(),
                e.BottomEnvironmentPosition()};
    }
    static float Scale(const engine::ObjectRef& side) { return side->transform().LocalScale().x; }

    engine::Engine engine;
};

// Clockwise from the bottom-left, each piece at the corner where its side begins.
TEST_F(EnvironmentControllerTest, SidesTakeTheBoardsCornersAndScale) {
    struct Case {
        int w, h;
        float scale;
    };
    // The expected scales fit the shorter side divided by 20, with 1 as the least: 25 x 40 gives
    // 1.25 and 21 x 100 gives 1.05, while 40 x 12 would give 0.6 and stays at 1.
    for (const Case& c : {Case{6, 10, 1.0f}, Case{25, 40, 1.25f}, Case{21, 100, 1.05f}, Case{40, 12, 1.0f}}) {
        EnvironmentController::OnLevelStarted({c.w, c.h});
        EnvironmentSkin* env = EnvironmentController::SetEnvironment("park");
        ASSERT_NE(env, nullptr);
        const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        EXPECT_EQ(Corners(*env), (std::vector<Vec3>{{0, 0.5f, 0}, {0, 0.5f, h}, {w, 0.5f, h}, {w, 0.5f, 0}}))
            << c.w << " x " << c.h;
        for (const engine::ObjectRef* side :
             {&env->leftEnvironment, &env->topEnvironment, &env->rightEnvironment, &env->bottomEnvironment}) {
            EXPECT_FLOAT_EQ(Scale(*side), c.scale) << c.w << " x " << c.h;
            EXPECT_EQ(side->Get()->transform().LocalScale(), Vec3(c.scale, c.scale, c.scale));
        }
        // The right side is the third one built, so its template turn was 2 x 90 = 180 degrees.
        EXPECT_EQ(env->rightEnvironment->transform().LocalEulerAngles(), Vec3(0, 180, 0));  // not turned
    }
}

TEST_F(EnvironmentControllerTest, WithoutALevelThePiecesStayWhereTheTemplatePutThem) {
    EnvironmentSkin* env = EnvironmentController::SetEnvironment(engine.GetScene(), "park");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(Corners(*env), (std::vector<Vec3>{{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}}));
    // The next level start lays the scenery out for its board.
    EnvironmentController::OnLevelStarted({6, 10});
    EXPECT_EQ(env->TopEnvironmentPosition(), Vec3(0, 0.5f, 10));
    // A second start with another size moves the same instance again; the layout is not a one-time
    // step.
    EnvironmentController::OnLevelStarted({9, 13});
    EXPECT_EQ(env->RightEnvironmentPosition(), Vec3(9, 0.5f, 13));
}

TEST_F(EnvironmentControllerTest, ApplyingAgainReplacesTheInstance) {
    EnvironmentSkin* first = EnvironmentController::SetEnvironment("park");
    // A checked reference is needed here, since the plain pointer must not be followed once the
    // object is destroyed.
    engine::ObjectRef firstObject(&first->object());
    EnvironmentSkin* second = EnvironmentController::SetEnvironment("park");
    EXPECT_NE(first, second);
    EXPECT_EQ(EnvironmentController::CurrentEnvironment(), second);
    // Until this tick the replaced instance still exists beside the new one, so counting the skins
    // any earlier could find two.
    engine.Tick(0.02f);  // destroyed at the end of the frame
    EXPECT_FALSE(firstObject.IsValid());
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<EnvironmentSkin>().size(), 1u);

    engine::Log::ClearCaptured();
    EXPECT_EQ(EnvironmentController::SetEnvironment("plain"), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains("'plain' has no EnvironmentSkin"));
    // A template without the skin still ends the previous environment's turn: the current one
    // becomes null and does not fall back to the old instance.
    EXPECT_EQ(EnvironmentController::CurrentEnvironment(), nullptr);
}

}  // namespace
