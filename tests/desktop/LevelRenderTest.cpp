#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "game/level/RollerLevelDatabase.h"
#include "tests/desktop/RenderHarness.h"
#include "tests/game/level/LevelTestUtil.h"
#include "theme/BallData.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentController.h"
#include "theme/SkinLibrary.h"

using namespace engine;
using testing_gl::Near;
using testing_gl::PixelAt;

namespace {

constexpr int W = 540, H = 960;

ColorRGBA Tint(const Material* m) { return m ? m->GetColor("_Tint") : ColorRGBA::Clear(); }

// `color` under a soft shadow: each channel the same share (0.6 to 1) of it.
bool ShadedNear(testing_gl::Rgb p, ColorRGBA color) {
    const float share = (p.r + p.g + p.b) / (255.0f * (color.r + color.g + color.b));
    if (share < 0.6f || share > 1.01f) return false;
    ColorRGBA shaded{color.r * share, color.g * share, color.b * share, 1};
    return Near(p, shaded, 4);
}

// True when a pixel within `radius` of the screen point of `world` shows
// `color` (or, with `shaded`, `color` in a soft shadow).
bool ShowsNear(const gl::PixelImage& image, Vec3 world, ColorRGBA color, int radius = 2, bool shaded = false) {
    const Vec3 p = Camera::Main()->WorldToScreenPoint(world);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            if (Near(PixelAt(image, x, y), color) || (shaded && ShadedNear(PixelAt(image, x, y), color))) return true;
        }
    return false;
}

// The real game scene drawn as the desktop draws it, on a first level of
// its own: an L of five cells, started at its top left end.
class LevelRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = testing_gl::OpenWindow(W, H, false, error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(renderer.Init(window->IsGles(), "", error)) << error;
        Screen::SetSize(W, H);
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "###.#", "###.#", "#####"}));
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        config.levels = levels;
    }

    std::unique_ptr<sdl::Window> window;
    gl::Renderer renderer;
    std::shared_ptr<RollerLevelDatabase> levels = std::make_shared<RollerLevelDatabase>();
    app::SessionConfig config;
};

TEST_F(LevelRenderTest, LevelOneAtFrameThirtyShowsThePaletteTheBallAndTheHud) {
    app::GameSession session(config);  // fresh settings: the first level; the first frame has run
    ASSERT_TRUE(session.Ready());
    session.Frames(29);
    // One sample: the palette checks want pixels no edge is blended into.
    const gl::PixelImage image = gl::CaptureFrame(renderer, session.Scene(), W, H, 1);
    ASSERT_FALSE(image.rgba.empty());

    const RollerLevel* level = LevelController::CurrentLevel();
    PlayerController* ball = LevelController::Ball();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(ball, nullptr);
    const GridPos start = ball->LevelPosition();

    // Every floor cell not under the ball shows the floor or the painted tint at its
    // centre; every wall its tint on top. (Coins and the key sit on some floor cells.)
    const ColorRGBA floor = Tint(ColorController::FloorMaterial()), wall = Tint(ColorController::WallMaterial());
    const ColorRGBA painted = Tint(ColorController::PaintedCellMaterial());
    int floorSeen = 0, wallSeen = 0, floorCells = 0;
    for (int x = 0; x < level->Size().x; ++x)
        for (int y = 0; y < level->Size().y; ++y) {
            const GridPos cell{x, y};
            if (level->IsFloor(cell)) {
                if (cell == start) continue;
                ++floorCells;
                floorSeen += ShowsNear(image, {x + 0.5f, 0, y + 0.5f}, floor) ? 1 : 0;
            } else {
                const bool seen = ShowsNear(image, {x + 0.5f, 0.5f, y + 0.5f}, wall);
                EXPECT_TRUE(seen) << "wall " << x << "," << y;
                wallSeen += seen ? 1 : 0;
            }
        }
    EXPECT_GT(wallSeen, 0);
    EXPECT_GE(floorSeen * 2, floorCells) << "most floor cells show the floor tint";
    // The ball stands on its painted start cell: the paint shows at the cell's
    // corners, in the soft shadows of the walls around it.
    bool paintSeen = false;
    for (float cx : {0.06f, 0.94f})
        for (float cz : {0.06f, 0.94f})
            paintSeen = paintSeen || ShowsNear(image, {start.x + cx, 0.01f, start.y + cz}, painted, 2, true);
    EXPECT_TRUE(paintSeen);
    // The top of the ball faces up, so it shows its material's tint exactly,
    // times a colour of its pattern where it has one.
    auto* ballRenderer = ball->object().GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(ballRenderer, nullptr);
    const Vec3 top = ballRenderer->transform().Position() + Vec3{0, ballRenderer->transform().LossyScale().y * 0.5f, 0};
    const ColorRGBA tint = Tint(ballRenderer->SharedMaterial().get());
    bool topSeen = false;
    if (const auto texture = ballRenderer->SharedMaterial()->MainTexture()) {
        for (int y = 0; y < texture->Height() && !topSeen; ++y)
            for (int x = 0; x < texture->Width() && !topSeen; ++x)
                topSeen = ShowsNear(image, top, tint * texture->GetPixel(x, y), 3);
    } else {
        topSeen = ShowsNear(image, top, tint, 3);
    }
    EXPECT_TRUE(topSeen);

    // The HUD's level caption is drawn: letters of its colour with gaps between them.
    const UIDrawItem* caption = nullptr;
    const std::vector<UIDrawItem> ui = BuildUIDrawList(session.Scene());
    for (const UIDrawItem& item : ui)
        if (auto* text = dynamic_cast<const Text*>(item.graphic); text && text->object().Name() == "LevelNumberText")
            caption = &item;
    ASSERT_NE(caption, nullptr) << "no HUD text naming the level";
    const ColorRGBA ink = caption->graphic->Color();
    int inked = 0, blank = 0;
    for (int y = static_cast<int>(caption->rect.y); y < static_cast<int>(caption->rect.y + caption->rect.height); ++y)
        for (int x = static_cast<int>(caption->rect.x); x < static_cast<int>(caption->rect.x + caption->rect.width); ++x) {
            if (x < 0 || y < 0 || x >= W || y >= H) continue;
            (Near(PixelAt(image, x, y), ink, 8) ? inked : blank) += 1;
        }
    EXPECT_GT(inked, 50);
    EXPECT_GT(blank, inked);
}

// Two ball skins on the same level: each shows its own floor, walls and
// paint, over a background whose gradient changes down the screen.
TEST_F(LevelRenderTest, EachSkinShowsItsOwnPaletteOverItsGradient) {
    const auto skins = app::LoadSkinContent(app::Options{});
    ASSERT_NE(skins, nullptr);
    for (const char* name : {"classic", "lava"}) {
        SCOPED_TRACE(name);
        const BallData& skin = *skins->FindBallSkin(name);
        app::GameSession session(config);
        ASSERT_TRUE(session.Ready());
        LevelController::ChangeBallSkin(skin);
        // The world around the board put away, so the background shows beside it.
        if (EnvironmentSkin* world = EnvironmentController::CurrentEnvironment()) world->object().SetActive(false);
        // One roll along the top row: the cells it leaves behind show the paint.
        LevelController::TryMovePlayer({1, 0, 0});
        ASSERT_TRUE(session.UntilIdle());
        session.Wait(1.0);  // splashes and the trail gone
        const gl::PixelImage image = gl::CaptureFrame(renderer, session.Scene(), W, H);
        ASSERT_FALSE(image.rgba.empty());
        EXPECT_TRUE(ShowsNear(image, {2.5f, 0.01f, 3.5f}, skin.PaintedCellColor()));
        EXPECT_TRUE(ShowsNear(image, {3.5f, 0, 1.5f}, skin.FloorColor()));
        EXPECT_TRUE(ShowsNear(image, {0.5f, 0.5f, 0.5f}, skin.WallColor()));
        // Right of the board, between the buttons and the HUD: the background alone.
        const testing_gl::Rgb low = PixelAt(image, W - 5, H * 45 / 100), high = PixelAt(image, W - 5, H * 75 / 100);
        EXPECT_GT(std::abs(low.r - high.r) + std::abs(low.g - high.g) + std::abs(low.b - high.b), 12);
    }
}

}  // namespace
