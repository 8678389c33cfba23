// The store screen and the chest room as the desktop draws them, portrait
// and landscape: the screens cover the board, and the pictures of the
// products show in their cells.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/scene/UIWidgets.h"
#include "app/screens/ScreenBuilders.h"
#include "engine/core/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "store/ChestRoomController.h"
#include "store/ChestUIBehaviour.h"
#include "store/StoreController.h"
#include "store/StoreItemUI.h"
#include "store/StorePage.h"
#include "store/StoreUIController.h"
#include "tests/desktop/RenderHarness.h"

using namespace engine;
using namespace Zandrel::UI;

namespace {

struct Size {
    int w, h;
};

// Tests pass Render a callback that opens a screen, then compare single pixels of the captured
// frame. The session comes back beside the image because the checks still need its scene, to find
// where an object was drawn.
class StoreRenderTest : public ::testing::TestWithParam<Size> {
protected:
    // `kept` keeps the session for the test to look at.
    gl::PixelImage Render(const std::function<void(app::GameSession&)>& open,
                          std::unique_ptr<app::GameSession>* kept) {
        const Size size = GetParam();
        std::string error;
        auto window = testing_gl::OpenWindow(size.w, size.h, false, error);
        EXPECT_NE(window, nullptr) << error;
        // EXPECT only records the failure, so without a window this returns an empty image and
        // leaves `kept` null. That is why the tests assert that the image has pixels before they
        // touch the session.
        if (!window) return {};
        gl::Renderer renderer;
        EXPECT_TRUE(renderer.Init(window->IsGles(), "", error)) << error;
        // Set before the session is made, so whatever reads the screen size while it is built gets
        // this test's size.
        Screen::SetSize(size.w, size.h);
        *kept = std::make_unique<app::GameSession>();
        app::GameSession& session = **kept;
        session.Wait(1.5);  // the first adverts, the banner among them, are in
        open(session);
        session.Frames(60);
        gl::PixelImage image = gl::CaptureFrame(renderer, session.Scene(), size.w, size.h);
        if (const char* dir = std::getenv("ROLLER_RENDER_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            gl::WritePng(std::string(dir) + "/" + info->name() + "-" + std::to_string(size.w) + "x" +
                             std::to_string(size.h) + ".png",
                         image);
        }
        return image;
    }
};

// The pixel at the middle of the object's rectangle, `down` of its height below.
testing_gl::Rgb PixelOf(const gl::PixelImage& image, const char* name, app::GameSession& session, float down = 0) {
    // The rectangle's y grows upwards, so taking a share of the height off the centre moves the
    // point down: in a rectangle 100 high, `down` 0.3 reads 30 below the middle, 20 above the
    // lower edge. The object must exist and have a RectTransform, as neither is checked.
    const Rect r = session.Scene().Find(name)->GetComponent<RectTransform>()->ScreenRect();
    const Vec2 c = r.Center();
    return testing_gl::PixelAt(image, static_cast<int>(c.x), static_cast<int>(c.y - r.Size().y * down));
}

TEST_P(StoreRenderTest, TheStoreShowsThePicturesOfItsCells) {
    std::unique_ptr<app::GameSession> kept;
    const gl::PixelImage image = Render([](app::GameSession&) { StoreUIController::OpenStore(); }, &kept);
    ASSERT_FALSE(image.rgba.empty());
    // The selected ball skin's cell shows its picture, unlocked.
    const StoreProduct* selected = StoreController::GetSelectedProduct(StoreProductType::CharacterSkin);
    const Texture2D& picture = *selected->UnlockedIcon();
    // This relies on the selected skin lying in the first cell. Middle is held against middle,
    // with a tolerance of 6 for small differences in drawing.
    EXPECT_TRUE(testing_gl::Near(PixelOf(image, "StoreItem0", *kept),
                                 picture.GetPixel(picture.Width() / 2, picture.Height() / 2), 6));
    // The board lies covered beside the cells.
    EXPECT_TRUE(testing_gl::Near(testing_gl::PixelAt(image, 4, image.height / 2), app::scene::palette::kShade));
}

TEST_P(StoreRenderTest, TheChestRoomShowsItsChestsAndThePrize) {
    std::unique_ptr<app::GameSession> kept;
    const gl::PixelImage image = Render(
        [](app::GameSession&) { ChestRoomController::OpenChestRoom(40, StoreController::GetRandomLockedProduct()); },
        &kept);
    ASSERT_FALSE(image.rgba.empty());
    for (const char* chest : {"Chest0", "Chest4", "Chest8"})
        EXPECT_TRUE(testing_gl::Near(PixelOf(image, chest, *kept, 0.3f), app::screens::kChestWood)) << chest;
}

TEST_P(StoreRenderTest, OpenedChestsShowTheirCoinsAndThePrizeItsPicture) {
    std::unique_ptr<app::GameSession> kept;
    // Filled in by the callback, since Render makes the session just before calling it. Without a
    // window it stays null, so it is read only after the assertion on the image.
    StoreProduct* prize = nullptr;
    const gl::PixelImage image = Render(
        [&prize](app::GameSession&) {
            prize = StoreController::GetProduct(7);
            ChestRoomController::OpenChestRoom(40, prize);
            // The order counts: the third click, on Chest8, is the one expected to give the prize,
            // while Chest0 is expected to show coins. No frame runs between the clicks.
            for (int i : {0, 4, 8}) ChestRoomController::OnChestClick(ChestRoomController::instance->chestsBehavioursArray[i]);
        },
        &kept);
    ASSERT_FALSE(image.rgba.empty());
    EXPECT_TRUE(testing_gl::Near(PixelOf(image, "Chest0", *kept, 0.32f), app::scene::palette::kGold)) << "coins";
    const Texture2D& picture = *prize->UnlockedIcon();
    EXPECT_TRUE(testing_gl::Near(PixelOf(image, "Chest8", *kept), picture.GetPixel(picture.Width() / 2, picture.Height() / 2), 6))
        << "the first visit's last key: the prize";
}

// The size ends the test's name, as in 540x960, so a failure tells which shape of screen it came
// from.
INSTANTIATE_TEST_SUITE_P(Screens, StoreRenderTest, ::testing::Values(Size{540, 960}, Size{960, 540}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
