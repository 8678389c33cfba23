// On a phone 360 dp wide every button and switch a finger can reach on
// each screen (what a press on its middle presses) takes presses over at
// least 48 dp each way, and no two of them share any of that area.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIInput.h"
#include "framework/ads/consent/GDPRPanel.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "framework/settings/SettingsPanel.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "store/StoreController.h"
#include "store/StoreUIController.h"
#include "ui/GameUIController.h"
#include "ui/SettingsUIController.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

constexpr float kFingerDp = 48;

// Cuts a rectangle down to the screen. One that lies wholly outside gets a width or height of 0,
// never a negative one: at x 1100 on a screen 1080 wide, x1 - x0 is -20 and becomes 0.
Rect Clip(const Rect& r, float w, float h) {
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.width, w), y1 = std::min(r.y + r.height, h);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The comparisons are strict, so neighbours that only touch do not overlap: one from 0 to 144 and
// the next from 144 on are fine.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The targets shown now; returns how many there were.
size_t ExpectFingerSized(const Scene& scene, const std::string& screen) {
    SCOPED_TRACE(screen);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // A dp is 1/160 of an inch, so 48 dp are 144 pixels at 480 dpi and 96 at 320 dpi.
    const float finger = kFingerDp * Screen::Dpi() / 160;
    struct Target {
        std::string name;
        Rect hit;
    };
    std::vector<Target> targets;
    for (const UIDrawItem& item : BuildUIDrawList(scene)) {
        const SceneObject& o = item.graphic->object();
        // The graphic has to sit on the same object as the Button or Toggle; a label or icon on a
        // child object is passed over here.
        if (!item.raycastable || (!o.GetComponent<Button>() && !o.GetComponent<Toggle>())) continue;
        if (o.Name().find("DevButton") != std::string::npos) continue;  // the developer's panel
        // Only the part on the screen counts, since a finger cannot use an area that hangs over
        // the edge.
        const Rect hit = Clip(item.hitRect, w, h);
        // On 1080 x 2400 pixels the limit is 2,073,600 of 2,592,000 pixels. Without this a
        // backdrop would overlap every button of its window.
        if (hit.width * hit.height > 0.8f * w * h) continue;  // a dimmed backdrop that closes its window
        if (hit.width <= 0 || hit.height <= 0) continue;      // off the screen
        // The press goes to the middle of the visible part of the drawn rectangle, not of the
        // larger hit area, because that is where a player aims.
        const Graphic* pressed = UIInput::Raycast(scene, Clip(item.rect, w, h).Center());
        // Objects are compared, not graphics, so any graphic of the same object counts as reaching
        // it.
        if (!pressed || &pressed->object() != &o) continue;  // under a window
        // The hundredth of a pixel allows for rounding in the layout's float arithmetic. The
        // message turns pixels back into dp.
        EXPECT_GE(hit.width, finger - 0.01f)
            << o.Name() << " is " << hit.width * 160 / Screen::Dpi() << " dp wide";
        EXPECT_GE(hit.height, finger - 0.01f)
            << o.Name() << " is " << hit.height * 160 / Screen::Dpi() << " dp high";
        targets.push_back({o.Name(), hit});
    }
    // Starting at i + 1 compares each pair once and never a target with itself.
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(Overlap(targets[i].hit, targets[j].hit))
                << targets[i].name << " and " << targets[j].name;
    // The callers check the count, because a screen that failed to open would otherwise pass with
    // nothing to measure.
    return targets.size();
}

TEST(TouchTargetsTest, EveryTargetIsAFingerWideOnAPhone) {
    for (const float dpi : {480.0f, 320.0f}) {  // 1080 x 2400 and 720 x 1600 pixels: 360 x 800 dp
        const int width = static_cast<int>(360 * dpi / 160), height = static_cast<int>(800 * dpi / 160);
        // Size and density are set before the session is made, so its screens are laid out for
        // this phone from the start.
        Screen::SetSize(width, height);
        Screen::SetDpi(dpi);
        app::SessionConfig config;
        // Asks for the consent window, which is measured first and then closed, as it would cover
        // the screens that follow.
        config.requireConsent = true;
        app::GameSession session(config);
        ASSERT_TRUE(session.Ready());
        session.Wait(0.5);
        const Scene& scene = session.Scene();
        EXPECT_GE(ExpectFingerSized(scene, "the consent window"), 4u);
        Zandrel::GDPRPanel::CloseWindow();
        session.Wait(1.5);
        EXPECT_GE(ExpectFingerSized(scene, "the start"), 4u);

        UIController::GameUIController()->MainMenuClick();
        UIController::ShowReplayAndSkipButtons();
        session.Wait(0.6);
        EXPECT_GE(ExpectFingerSized(scene, "the HUD in play"), 4u);
        UIController::GameUIController()->ReplayButton();
        session.Wait(0.6);
        // The count is left open here; only the sizes and the gaps between targets are checked.
        ExpectFingerSized(scene, "the HUD, replay open");
        session.Wait(3);

        Zandrel::SettingsPanel::instance->SettingsButton();
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the settings column"), 7u);
        // Each screen is closed again before the next one opens, so that its buttons are not
        // counted there.
        Zandrel::SettingsPanel::HidePanel(true);

        auto* window = session.Scene().FindObjectOfType<SettingsUIController>(true);
        window->OpenWindow();
        session.Wait(0.6);
        EXPECT_EQ(ExpectFingerSized(scene, "the settings window"), 7u);
        window->CloseWindow();
        session.Wait(0.6);

        GameController::SetCoinsCollected(3);  // the level brought coins: the x3 offer is up

        UIController::OpenLevelComplete(3, false);
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the level-complete screen"), 2u);

        Zandrel::UI::StoreUIController::OpenStore();
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the store"), 12u);
        session.Scene().FindObjectOfType<Zandrel::UI::StoreUIController>()->CloseStoreButton();
        session.Wait(1);

        auto* adverts = session.Scene().FindObjectOfType<Zandrel::AdsDummyController>(true);
        adverts->ShowInterstitial();
        session.Frames(2);
        // An exact count: a button of the screen underneath that still took presses would raise it
        // above 1.
        EXPECT_EQ(ExpectFingerSized(scene, "the placeholder interstitial"), 1u);
        adverts->CloseInterstitial();
        adverts->ShowRewardedVideo();
        session.Frames(2);
        EXPECT_EQ(ExpectFingerSized(scene, "the placeholder rewarded video"), 2u);
        adverts->CloseRewardedVideo();

        Zandrel::UI::ChestRoomController::OpenChestRoom(
            40, Zandrel::UI::StoreController::GetRandomLockedProduct());
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the chest room"), 9u);
    }
    // The screen's size and density are static and outlive the test, so they are set back for
    // whatever runs next in this program.
    Screen::SetSize(540, 960);
    Screen::SetDpi(160);
}

// In landscape the right edge's buttons stand as high as the column drops.
TEST(TouchTargetsTest, TheSettingsColumnInLandscapeLeavesTheRightEdgesButtonsClear) {
    // The first shape is a phone on its side, 800 x 360 dp. The second has 160 dpi, where a dp is
    // one pixel, and so measures 960 x 540 dp.
    struct Shape {
        int width, height;
        float dpi;
    };
    for (const Shape shape : {Shape{2400, 1080, 480}, Shape{960, 540, 160}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        Screen::SetSize(shape.width, shape.height);
        Screen::SetDpi(shape.dpi);
        app::GameSession session;
        ASSERT_TRUE(session.Ready());
        session.Wait(1.5);
        const Scene& scene = session.Scene();
        Zandrel::SettingsPanel::instance->SettingsButton();
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the column over the store button"), 6u);
        // The column is closed before play begins, so that the next SettingsButton call opens it
        // afresh over the buttons of the HUD.
        Zandrel::SettingsPanel::HidePanel(true);

        UIController::GameUIController()->MainMenuClick();
        UIController::ShowReplayAndSkipButtons();
        session.Wait(0.6);
        UIController::GameUIController()->SkipButton();  // open, at its widest
        session.Wait(0.6);
        // The skip button was pressed just before and is still open, so the column drops beside it
        // at its widest, the tightest case for an overlap.
        Zandrel::SettingsPanel::instance->SettingsButton();
        session.Wait(1);
        EXPECT_GE(ExpectFingerSized(scene, "the column over replay and skip"), 6u);
    }
    Screen::SetSize(540, 960);
    Screen::SetDpi(160);
}

}  // namespace
