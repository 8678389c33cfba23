/*
 * Loads the skin library from the content folder, registers its templates and builds real objects
 * from them, then checks what those objects carry. Templates must be registered before anything is
 * instantiated by name, and they are held outside the local library and scene, so both tests end
 * by clearing them. Uniqueness is tested with sets: two equal keys collapse into one entry and
 * leave the set smaller than the number of skins.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "framework/content/ContentReader.h"
#include "theme/BallSkin.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentSkin.h"
#include "theme/PaletteCheck.h"
#include "theme/SkinLibrary.h"

namespace {

// What the store sells: enough skins, each its own look, every palette readable.
TEST(ShippedSkinsTest, EveryBallSkinHasItsOwnReadableLook) {
    engine::Log::ClearCaptured();
    const SkinLibrary library = LoadSkinLibrary(ROLLER_SOURCE_DIR "/content/skins.json");
    EXPECT_EQ(library.problems, 0) << engine::Log::Captured().front().text;
    library.RegisterTemplates();
    engine::Scene scene;
    ASSERT_GE(library.ballSkins.size(), 12u);
    std::set<std::string> looks, painted, splashes;
    int stillBalls = 0;
    for (const auto& [name, data] : library.ballSkins) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsSkinName(name));
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // problems found.
        EXPECT_EQ(PaletteProblems(*data), std::vector<std::string>{});
        engine::SceneObject* ball = scene.Instantiate(data->BallObject());
        ASSERT_NE(ball, nullptr);
        const auto* skin = ball->GetComponent<BallSkin>();
        ASSERT_NE(skin, nullptr);
        ASSERT_NE(skin->trail, nullptr);
        // The negated bool adds 1 for a skin that does not rotate and 0 for one that does.
        stillBalls += !skin->ShouldRotate();
        const auto* shell = ball->GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(shell, nullptr);
        const auto& material = shell->SharedMaterial();
        looks.insert(material->Name());  // tint and pattern
        painted.insert(Zandrel::ContentReader::FormatColor(data->PaintedCellColor()));
        engine::SceneObject* splash = scene.Instantiate(data->SplashParticleObject());
        ASSERT_NE(splash, nullptr);
        // Burst and trail colours are joined into one key, so two skins may share either colour
        // but not both.
        splashes.insert(Zandrel::ContentReader::FormatColor(splash->GetComponent<engine::ParticleEffect>()->burst.color) +
                        Zandrel::ContentReader::FormatColor(skin->trail->Color()));
    }
    EXPECT_EQ(looks.size(), library.ballSkins.size());
    EXPECT_EQ(painted.size(), library.ballSkins.size());
    EXPECT_EQ(splashes.size(), library.ballSkins.size());
    EXPECT_GE(stillBalls, 2);
    engine::Templates::Clear();
}

// Each environment is instantiated by its name and must have all four sides and all four prop
// parents set.
TEST(ShippedSkinsTest, EveryEnvironmentFramesTheBoardWithPlacedProps) {
    const SkinLibrary library = LoadSkinLibrary(ROLLER_SOURCE_DIR "/content/skins.json");
    library.RegisterTemplates();
    engine::Scene scene;
    ASSERT_GE(library.environments.size(), 4u);
    for (const std::string& name : library.environments) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsSkinName(name));
        const auto* env = scene.Instantiate(name)->GetComponent<EnvironmentSkin>();
        ASSERT_NE(env, nullptr);
        for (const engine::ObjectRef* side : {&env->leftEnvironment, &env->topEnvironment, &env->rightEnvironment,
                                              &env->bottomEnvironment, &env->leftPropParent, &env->rightPropParent,
                                              &env->topPropParent, &env->bottomPropParent})
            EXPECT_TRUE(side->IsValid());
        // Sets count different props, so the same prop placed three times counts as one and does
        // not reach the minimum of three.
        std::set<std::string> big, small;
        for (const PropObject& p : env->bigPropObjects) big.insert(p.Prop());
        for (const PropObject& p : env->smallPropObjects) small.insert(p.Prop());
        EXPECT_GE(big.size(), 3u);
        EXPECT_GE(small.size(), 3u);
        EXPECT_FALSE(env->bigProp.empty());
        EXPECT_FALSE(env->smallProp.empty());
        // The board's edge stands apart from the ground whatever ball skin is worn.
        const std::optional<engine::ColorRGBA> ground = GroundColor(*env);
        ASSERT_TRUE(ground.has_value());
        // Every ball skin is checked against this ground, because any pairing of the two can meet
        // in play; the streamed name tells which ball failed.
        for (const auto& [ball, data] : library.ballSkins)
            EXPECT_EQ(GroundProblems(*data, *ground), std::vector<std::string>{}) << ball;
    }
    engine::Templates::Clear();
}

}  // namespace
