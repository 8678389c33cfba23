// The game drawn at the sizes of real screens (two phones, a tablet and a
// landscape window), started there and turned to it from the other shape:
// the board of the first level and of a 12 x 20 level is on the picture
// whole, its corners show the board and not the HUD, and the completion
// moment (confetti, the results dimmed in) draws. ROLLER_RENDER_DUMP=DIR
// keeps the pictures.

#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "game/CameraController.h"
#include "game/LevelController.h"
#include "game/level/RollerLevel.h"
#include "tests/desktop/RenderHarness.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

struct Size {
    int w, h;
};

void Dump(const gl::PixelImage& image, const std::string& name) {
    if (const char* dir = std::getenv("ROLLER_RENDER_DUMP")) gl::WritePng(std::string(dir) + "/" + name + ".png", image);
}

// The pixel at a screen point is not the sky's colour.
bool ShowsSomethingBut(const gl::PixelImage& image, Vec3 screen, testing_gl::Rgb sky) {
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
    const testing_gl::Rgb p = testing_gl::PixelAt(image, x, y);
    return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 12;
}

TEST(ScreenLayoutRenderTest, TheBoardIsWholeOnEveryScreenShapeAndSize) {
    const Size sizes[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {960, 540}};
    for (const Size& size : sizes) {
        std::string error;
        auto window = testing_gl::OpenWindow(size.w, size.h, false, error);
        ASSERT_NE(window, nullptr) << error;
        gl::Renderer renderer;
        ASSERT_TRUE(renderer.Init(window->IsGles(), "", error)) << error;
        // Level 1 started at the size, the 12 x 20 one turned to it from the other shape.
        for (bool turned : {false, true}) {
            const char* level = turned ? "130" : "0";
            {
                const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h) + "-level" + level +
                                         (turned ? "-turned" : "");
                SCOPED_TRACE(name);
                Screen::SetSize(turned ? size.h : size.w, turned ? size.w : size.h);
                app::SessionConfig config;
                config.storedSettings["settings_current_level_id"] = level;
                config.storedSettings["settings_actual_level_id"] = level;
                app::GameSession session(config);
                ASSERT_TRUE(session.Ready());
                Screen::SetSize(size.w, size.h);
                session.Frames(29);
                const gl::PixelImage image = gl::CaptureFrame(renderer, session.Scene(), size.w, size.h);
                ASSERT_FALSE(image.rgba.empty());
                Dump(image, name);

                const RollerLevel& board = *LevelController::CurrentLevel();
                const Camera& camera = *CameraController::MainCamera();
                const testing_gl::Rgb sky = testing_gl::PixelAt(image, 0, size.h / 2);
                const float w = static_cast<float>(board.Size().x), h = static_cast<float>(board.Size().y);
                // Just inside each corner of the board's top: board, not sky, on the picture.
                for (Vec3 corner : {Vec3{0.1f, 0.5f, 0.1f}, Vec3{w - 0.1f, 0.5f, 0.1f}, Vec3{0.1f, 0.5f, h - 0.1f},
                                    Vec3{w - 0.1f, 0.5f, h - 0.1f}}) {
                    const Vec3 p = camera.WorldToScreenPoint(corner);
                    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < size.w && p.y < size.h) << corner.x << "," << corner.z;
                    EXPECT_TRUE(ShowsSomethingBut(image, p, sky)) << corner.x << "," << corner.z << " at " << p.x << "," << p.y;
                    for (const UIDrawItem& item : BuildUIDrawList(session.Scene())) {
                        if (item.canvas->object().Name() != "HudCanvas" || item.graphic->Color().a * item.alpha <= 0.01f)
                            continue;
                        EXPECT_FALSE(item.rect.Contains({p.x, p.y})) << item.graphic->object().Name();
                    }
                }
            }
        }
    }
    Screen::SetSize(540, 960);
}

TEST(ScreenLayoutRenderTest, TheCompletionShowsConfettiThenTheResultsDimIn) {
    const Size size{540, 960};
    std::string error;
    auto window = testing_gl::OpenWindow(size.w, size.h, false, error);
    ASSERT_NE(window, nullptr) << error;
    gl::Renderer renderer;
    ASSERT_TRUE(renderer.Init(window->IsGles(), "", error)) << error;
    Screen::SetSize(size.w, size.h);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    session.SwipeFromMiddle({0, 120}, 6);  // level 1: one roll up paints it
    auto* confetti = session.Scene().Find("Confetti")->GetComponent<ParticleEffect>();
    for (int i = 0; i < 120 && !confetti->IsPlaying(); ++i) session.Frame();
    ASSERT_TRUE(confetti->IsPlaying());
    session.Frames(12);
    EXPECT_GT(confetti->Particles().size(), 20u);
    const gl::PixelImage jump = gl::CaptureFrame(renderer, session.Scene(), size.w, size.h);
    Dump(jump, "completion-confetti");
    session.Wait(1.5);
    ASSERT_TRUE(UIController::LevelCompleteUIController()->IsOpen());
    const gl::PixelImage results = gl::CaptureFrame(renderer, session.Scene(), size.w, size.h);
    Dump(results, "completion-results");
    ASSERT_FALSE(results.rgba.empty());
    // Dimmed: the middle of the screen is dark.
    const testing_gl::Rgb middle = testing_gl::PixelAt(results, 20, size.h / 2);
    EXPECT_LT(middle.r + middle.g + middle.b, 150);
}

}  // namespace
