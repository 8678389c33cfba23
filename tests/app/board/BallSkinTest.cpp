#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolManager.h"
#include "game/PaintedCell.h"
#include "tests/app/board/BoardScene.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentController.h"

namespace {

using engine::ColorRGBA;

class BallSkinTest : public BoardScene {
protected:
    static const BallData& Skin(const char* name) { return *ShippedSkins().FindBallSkin(name); }
    static ColorRGBA Tint(const engine::Material* m) { return m->GetColor(ColorController::TINT_ID); }
    static bool TrailOn() { return Ball().skin->trail->Enabled(); }
};

TEST_F(BallSkinTest, ReapplyingTheSkinMakesTheVisualAgainAndResetsTheSpin) {
    Start({"S....", "....."});
    RollAndRest(1, 0);
    ASSERT_NE(Ball().rotation, engine::Vec3{});  // the first skin spins as it rolls
    engine::ObjectRef old(&Ball().skin->object());
    LevelController::ChangeBallSkin(*Ball().skin->data);
    Frames(1);
    EXPECT_FALSE(old.IsValid());
    EXPECT_NE(&Ball().skin->object(), old.Get());
    EXPECT_EQ(Ball().skin->transform().Parent(), &Ball().transform());
    EXPECT_EQ(Ball().rotation, engine::Vec3{});
    EXPECT_EQ(Ball().transform().EulerAngles(), engine::Vec3{});
}

// Painted tiles share the palette's material: a new skin recolours them at once.
TEST_F(BallSkinTest, AChangeMidLevelRecoloursWhatIsPaintedAlready) {
    Start({"S....", "....."});
    RollAndRest(1, 0);
    const BallData& lava = Skin("lava");
    LevelController::ChangeBallSkin(lava);
    int painted = 0;
    for (const PaintedCell* cell : Scene().FindObjectsOfType<PaintedCell>()) {
        const auto* r = cell->object().GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(r->SharedMaterial().get(), ColorController::PaintedCellMaterial());
        ++painted;
    }
    EXPECT_EQ(painted, 5);
    EXPECT_EQ(Tint(ColorController::PaintedCellMaterial()), lava.PaintedCellColor());
    EXPECT_EQ(Tint(ColorController::FloorMaterial()), lava.FloorColor());
    EXPECT_EQ(Tint(ColorController::WallMaterial()), lava.WallColor());
    EXPECT_EQ(Tint(ColorController::TopMaterial()), lava.TopColor());
    EXPECT_EQ(ColorController::BackgroundImage()->Color(), lava.BackgroundColor());
    // The gradient's start at the top of the background.
    const auto& gradient = Zandrel::BackgroundWavesBehavior::instance->texture;
    const ColorRGBA top = gradient->GetPixel(0, gradient->Height() - 1), expected = lava.BackgroundGradient().Evaluate(0.0025f);
    EXPECT_NEAR(top.r, expected.r, 1 / 255.0f);
    EXPECT_NEAR(top.g, expected.g, 1 / 255.0f);
    // The next paint splashes in the new colour.
    auto pool = Zandrel::PoolManager::GetPoolByName("Splash Particle");
    EXPECT_EQ(pool->ObjectTemplate(), lava.SplashParticleObject());
}

TEST_F(BallSkinTest, ARecordWithoutColoursTintsEverythingWhite) {
    Start({"S.."});
    BallData blank;
    blank.ballObject = Skin("classic").BallObject();
    blank.splashParticleObject = Skin("classic").SplashParticleObject();
    LevelController::ChangeBallSkin(blank);
    for (const engine::Material* m : {ColorController::FloorMaterial(), ColorController::WallMaterial(),
                                      ColorController::TopMaterial(), ColorController::PaintedCellMaterial()})
        EXPECT_EQ(Tint(m), ColorRGBA::White()) << m->Name();
    EXPECT_EQ(ColorController::BackgroundImage()->Color(), ColorRGBA::White());
}

// The trail streaks from each roll's start; a level start and the completion
// jump's landing switch it off. A still skin keeps its angles while rolling.
TEST_F(BallSkinTest, TrailFollowsTheRollsAndAStillSkinDoesNotSpin) {
    Start({"S...", "...."});
    const BallData& sunset = Skin("sunset");
    LevelController::ChangeBallSkin(sunset);
    ASSERT_FALSE(Ball().skin->ShouldRotate());
    Ball().Init(Cell());
    EXPECT_FALSE(TrailOn());
    Roll(1, 0);
    EXPECT_TRUE(TrailOn());
    UntilIdle();
    EXPECT_TRUE(TrailOn());  // a roll leaves it on
    EXPECT_EQ(Ball().rotation, engine::Vec3{});
    EXPECT_EQ(Ball().transform().EulerAngles(), engine::Vec3{});
    Start({"S.."});  // the next level: the trail is off from its start
    EXPECT_FALSE(TrailOn());
    Roll(1, 0);  // paints the last cell: rolls, jumps and lands
    UntilIdle();
    EXPECT_FALSE(TrailOn());
}

}  // namespace

namespace {

class SceneryTest : public BoardScene {};

// The scenery frames the board of every level, not only the one it was put
// on with, so a bigger board never ends up under it.
TEST_F(SceneryTest, TheEnvironmentFollowsTheBoardFromLevelToLevel) {
    Start(RawLevel({"S.....", "......", "......", "......", "......", "......", "......", "......", "......", "......"}));
    EnvironmentSkin* env = EnvironmentController::SetEnvironment(Scene(), "meadow");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->TopEnvironmentPosition(), engine::Vec3(0, 0.5f, 10));
    EXPECT_EQ(env->RightEnvironmentPosition(), engine::Vec3(6, 0.5f, 10));
    LevelController::DisposeLevel();
    GameController::NextLevel();  // the 3 x 1 level
    EXPECT_EQ(env->TopEnvironmentPosition(), engine::Vec3(0, 0.5f, 1));
    EXPECT_EQ(env->BottomEnvironmentPosition(), engine::Vec3(3, 0.5f, 0));
    EXPECT_EQ(EnvironmentController::CurrentEnvironment(), env);
}

}  // namespace
