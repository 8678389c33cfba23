// Every caption of the game's screens reads against what is drawn behind it
// (at least 4.5:1, 3:1 for large captions), worked out from the authored
// colours as drawn: the images under a caption's middle composited from the
// back, over a white and over a black scene, whichever is worse. And every
// screen leaves the board whole and uncovered at the sizes of real phones,
// tablets and a landscape window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICommands.h"
#include "engine/ui/UIDrawList.h"
#include "framework/ads/consent/GDPRPanel.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "game/CameraController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/level/RollerLevel.h"
#include "store/ChestRoomController.h"
#include "theme/EnvironmentController.h"
#include "store/ChestUIBehaviour.h"
#include "store/StoreController.h"
#include "store/StoreUIController.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/OrientationLayout.h"
#include "ui/SettingsUIController.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(ColorRGBA c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Contrast(ColorRGBA a, ColorRGBA b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

ColorRGBA Over(ColorRGBA top, float alpha, ColorRGBA below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha), 1};
}

// Large captions: about 24 points on a phone of the reference width.
constexpr float kLargeFontUnits = 72;

// The worst contrast of each shown caption; names the captions that fail.
void ExpectReadable(const Scene& scene, const std::string& screen) {
    const std::vector<UIDrawItem> items = BuildUIDrawList(scene);
    int captions = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(items[i].graphic);
        if (!text || text->GetText().empty() || items[i].alpha < 0.99f || text->Color().a < 0.99f) continue;
        ++captions;
        const Vec2 middle = items[i].rect.Center();
        float worst = 1e9f;
        for (ColorRGBA scene : {ColorRGBA::White(), ColorRGBA::Black()}) {
            ColorRGBA behind = scene;
            for (size_t j = 0; j < i; ++j) {
                const auto* image = dynamic_cast<const Image*>(items[j].graphic);
                if (!image || !items[j].rect.Contains(middle)) continue;
                behind = Over(image->Color(), image->Color().a * items[j].alpha, behind);
            }
            worst = std::min(worst, Contrast(text->Color(), behind));
        }
        const float needed = text->FontSize() >= kLargeFontUnits ? 3.0f : 4.5f;
        EXPECT_GE(worst, needed) << screen << ": \"" << text->GetText() << "\" on "
                                 << text->object().Name();
    }
    EXPECT_GT(captions, 0) << screen;
}

TEST(ReadableUiTest, EveryCaptionOfEveryScreenReadsAgainstWhatIsBehindIt) {
    Screen::SetSize(540, 960);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    session.Frames(2);
    ExpectReadable(session.Scene(), "the HUD with the start overlay");

    UIController::GameUIController()->MainMenuClick();
    UIController::ShowReplayAndSkipButtons();
    UIController::GameUIController()->ReplayButton();  // opened: its full caption
    session.Wait(0.6);
    ExpectReadable(session.Scene(), "the HUD in play");

    auto* window = session.Scene().FindObjectOfType<SettingsUIController>(true);
    window->OpenWindow();
    session.Wait(0.6);
    ExpectReadable(session.Scene(), "the settings window, switches on");
    for (const char* name : {"AudioToggle", "VibrationToggle"})
        session.Tap(RectTransform::Of(*session.Scene().Find(name)).ScreenRect().Center());
    ExpectReadable(session.Scene(), "the settings window, switches off");
    window->CloseWindow();
    session.Wait(0.6);

    GameController::SetCoinsCollected(3);  // the level brought coins: the x3 offer is up

    UIController::OpenLevelComplete(3, false);
    session.Wait(0.8);
    ExpectReadable(session.Scene(), "the level-complete screen");
    UIController::LevelCompleteUIController()->Hide();
    session.Wait(0.5);

    GameController::SetKeysCount(3);
    GameController::SetCoinsCollected(3);  // the level brought coins: the x3 offer is up
    UIController::OpenLevelComplete(3, false);
    session.Wait(0.8);
    ExpectReadable(session.Scene(), "the level-complete screen with a chest to open");
}

TEST(ReadableUiTest, TheStoreTheChestRoomTheConsentWindowAndTheAdvertsReadToo) {
    Screen::SetSize(540, 960);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    session.Wait(1.5);  // the banner is in
    ExpectReadable(session.Scene(), "the board with the banner");

    Zandrel::UI::StoreUIController::OpenStore();
    session.Wait(1);
    ExpectReadable(session.Scene(), "the store");
    session.Scene().FindObjectOfType<Zandrel::UI::StoreUIController>()->CloseStoreButton();
    session.Wait(1);

    Zandrel::GDPRPanel::OpenWindow();
    session.Wait(0.6);
    ExpectReadable(session.Scene(), "the consent window");
    Zandrel::GDPRPanel::CloseWindow();
    session.Wait(0.6);

    auto* adverts = session.Scene().FindObjectOfType<Zandrel::AdsDummyController>(true);
    ASSERT_NE(adverts, nullptr);
    adverts->ShowInterstitial();
    session.Frames(2);
    ExpectReadable(session.Scene(), "the placeholder interstitial");
    adverts->CloseInterstitial();
    adverts->ShowRewardedVideo();
    session.Frames(2);
    ExpectReadable(session.Scene(), "the placeholder rewarded video");
    adverts->CloseRewardedVideo();

    Zandrel::UI::ChestRoomController::OpenChestRoom(40, Zandrel::UI::StoreController::GetRandomLockedProduct());
    session.Wait(1);
    ExpectReadable(session.Scene(), "the chest room");
    for (Zandrel::UI::ChestUIBehaviour* chest : Zandrel::UI::ChestRoomController::instance->chestsBehavioursArray)
        Zandrel::UI::ChestRoomController::OnChestClick(chest);
    session.Wait(1.5);
    ExpectReadable(session.Scene(), "the chest room, its chests opened");
}

// The board's box (floor to wall tops) on the screen, in pixels.
Rect BoardOnScreen(const Camera& camera, const RollerLevel& level) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? static_cast<float>(level.Size().x) : 0.0f, (i & 2) ? 0.5f : 0.0f,
                          (i & 4) ? static_cast<float>(level.Size().y) : 0.0f};
        const Vec3 p = camera.WorldToScreenPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct ScreenSize {
    int w, h;
};

// Runs `check` at each phone and tablet size, once started there and once
// started turned (`resized`: the check sets `size` once the game is up).
template <class Check>
void OnEveryScreen(const Check& check) {
    const ScreenSize sizes[] = {{540, 960},  {720, 1280}, {1080, 1920}, {1080, 2340},
                                {1536, 2048}, {960, 540},  {1280, 800}};
    for (const ScreenSize& size : sizes) {
        for (bool resized : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << (resized ? ", resized to" : ""));
            Screen::SetSize(resized ? size.h : size.w, resized ? size.w : size.h);
            check(size, resized);
        }
    }
    Screen::SetSize(540, 960);
}

// At each size, started there and resized to it from another, the board of
// the first level and of a 12 x 20 level lies on the screen whole, and no
// part of the HUD (the start overlay and replay and skip in play included)
// is drawn over it.
TEST(ReadableUiTest, TheBoardIsWholeAndUncoveredOnEveryScreen) {
    OnEveryScreen([](const ScreenSize& size, bool resized) {
        app::SessionConfig config;
        for (const char* level : {"0", "130"}) {  // level 1 and the first 12 x 20
            config.storedSettings["settings_current_level_id"] = level;
            config.storedSettings["settings_actual_level_id"] = level;
            app::GameSession session(config);
            ASSERT_TRUE(session.Ready());
            if (resized) Screen::SetSize(size.w, size.h);
            UIController::ShowReplayAndSkipButtons();
            session.Wait(0.6);
            const RollerLevel* current = LevelController::CurrentLevel();
            ASSERT_NE(current, nullptr);
            const Rect board = BoardOnScreen(*CameraController::MainCamera(), *current);
            EXPECT_GE(board.x, 0);
            EXPECT_GE(board.y, 0);
            EXPECT_LE(board.x + board.width, static_cast<float>(size.w));
            EXPECT_LE(board.y + board.height, static_cast<float>(size.h));
            for (const UIDrawItem& item : BuildUIDrawList(session.Scene())) {
                if (item.canvas->object().Name() != "HudCanvas") continue;
                const auto* image = dynamic_cast<const Image*>(item.graphic);
                if (!image || image->Color().a * item.alpha <= 0.01f) continue;
                EXPECT_FALSE(Overlap(item.rect, board)) << item.graphic->object().Name() << " covers level "
                                                        << current->Size().x << " x " << current->Size().y;
            }
        }
    });
}

// The screen rectangle round a prop's meshes (the box round each mesh's vertices).
Rect PropOnScreen(const Camera& camera, const SceneObject& prop) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const MeshRenderer* r : prop.GetComponentsInChildren<MeshRenderer>()) {
        for (const Vec3& v : r->GetMesh()->vertices) {
            const Vec3 p = camera.WorldToScreenPoint(r->transform().TransformPoint(v));
            if (p.z <= camera.NearClipPlane()) return {-1e9f, -1e9f, 2e9f, 2e9f};  // cut open across the view
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// With the most crowded scenery, no prop left standing is drawn behind a part
// of the HUD or in front of the board, at each size, started there or turned
// to it; and some props still stand.
TEST(ReadableUiTest, TheSceneryStandsClearOfTheHudAndTheBoard) {
    OnEveryScreen([](const ScreenSize& size, bool resized) {
        app::SessionConfig config;
        for (const char* level : {"0", "130"}) {
            config.storedSettings["settings_current_level_id"] = level;
            config.storedSettings["settings_actual_level_id"] = level;
            app::GameSession session(config);
            ASSERT_TRUE(session.Ready());
            EnvironmentSkin* snow = EnvironmentController::SetEnvironment("snow");
            ASSERT_NE(snow, nullptr);
            if (resized) Screen::SetSize(size.w, size.h);
            session.Frames(2);
            const Camera& camera = *CameraController::MainCamera();
            const Rect board = BoardOnScreen(camera, *LevelController::CurrentLevel());
            std::vector<std::pair<std::string, Rect>> hud{{"the board", board}};
            for (const UIDrawItem& item : BuildUIDrawList(session.Scene())) {
                const auto* image = dynamic_cast<const Image*>(item.graphic);
                if (item.canvas->object().Name() != "HudCanvas" || !image || image->Color().a * item.alpha <= 0.01f)
                    continue;
                // What lies off the screen hides nothing.
                const Rect r = item.rect;
                const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
                const float x1 = std::min(r.x + r.width, static_cast<float>(size.w));
                const float y1 = std::min(r.y + r.height, static_cast<float>(size.h));
                if (x1 > x0 && y1 > y0) hud.emplace_back(item.graphic->object().Name(), Rect{x0, y0, x1 - x0, y1 - y0});
            }
            int standing = 0;
            for (const auto* props : {&snow->bigProp, &snow->smallProp}) {
                for (const ObjectRef& prop : *props) {
                    if (!prop || !prop->ActiveInHierarchy()) continue;
                    ++standing;
                    const Rect seen = PropOnScreen(camera, *prop.Get());
                    for (const auto& [name, rect] : hud)
                        EXPECT_FALSE(Overlap(seen, rect)) << prop->Name() << " shows behind " << name << ", level " << level;
                }
            }
            EXPECT_GT(standing, 10) << "level " << level;
        }
    });
}

// Off the phone shape the framing was made for, the board stands (in
// landscape) in the middle of what the HUD's columns leave, with air above
// and below it, and takes most of the room; and no two parts of the HUD
// stand on each other at any size.
TEST(ReadableUiTest, LandscapeAndTallScreensFrameTheBoardOnPurpose) {
    OnEveryScreen([](const ScreenSize& size, bool resized) {
        app::SessionConfig config;
        for (const char* level : {"0", "7", "130"}) {
            config.storedSettings["settings_current_level_id"] = level;
            config.storedSettings["settings_actual_level_id"] = level;
            app::GameSession session(config);
            ASSERT_TRUE(session.Ready());
            if (resized) Screen::SetSize(size.w, size.h);
            UIController::ShowReplayAndSkipButtons();
            session.Wait(0.6);
            const auto* layout = session.Scene().FindObjectOfType<OrientationLayout>(true);
            ASSERT_NE(layout, nullptr);
            // The HUD's parts as drawn: its images straight under the canvas, on the screen.
            std::vector<std::pair<std::string, Rect>> parts;
            const Rect screen{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
            for (const UIDrawItem& item : BuildUIDrawList(session.Scene())) {
                const auto* image = dynamic_cast<const Image*>(item.graphic);
                if (item.canvas->object().Name() != "HudCanvas" || !image || image->Color().a * item.alpha <= 0.01f ||
                    item.graphic->transform().Parent() != &item.canvas->transform() || !Overlap(item.rect, screen))
                    continue;
                parts.emplace_back(item.graphic->object().Name(), item.rect);
            }
            EXPECT_GE(parts.size(), 6u);
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
            if (!CameraController::FramedOnPurpose()) continue;
            const Rect free = layout->FreeArea();
            const Rect board = BoardOnScreen(*CameraController::MainCamera(), *LevelController::CurrentLevel());
            const float shortSide = static_cast<float>(std::min(size.w, size.h));
            // Upright, the buttons along the right edge may push it aside (the tablet's).
            if (size.w > size.h) {
                EXPECT_NEAR(board.Center().x, free.Center().x, 0.02f * free.width) << "level " << level;
            }
            EXPECT_GE(board.y, 0.04f * shortSide) << "level " << level;
            EXPECT_LE(board.y + board.height, size.h - 0.04f * shortSide) << "level " << level;
            EXPECT_GE(std::max(board.width / free.width, board.height / free.height), 0.75f) << "level " << level;
        }
    });
}

// The results' buttons lie on the screen and nothing of another screen (the
// banner above all) is drawn over them, at each size, started there or
// turned to it.
TEST(ReadableUiTest, TheResultsButtonsAreWholeAndUncoveredOnEveryScreen) {
    OnEveryScreen([](const ScreenSize& size, bool resized) {
        app::GameSession session;
        ASSERT_TRUE(session.Ready());
        session.Wait(1.5);  // the banner is in
        if (resized) Screen::SetSize(size.w, size.h);
        GameController::SetCoinsCollected(3);  // the level brought coins: the x3 offer is up
        UIController::OpenLevelComplete(3, false);
        session.Wait(1);
        const std::vector<UIDrawItem> items = BuildUIDrawList(session.Scene());
        for (const char* name : {"NextButton", "X3Button"}) {
            const auto found = std::find_if(items.begin(), items.end(), [&](const UIDrawItem& item) {
                return item.graphic->object().Name() == name;
            });
            ASSERT_NE(found, items.end()) << name;
            const Rect button = found->rect;
            EXPECT_TRUE(button.x >= 0 && button.y >= 0 && button.x + button.width <= size.w &&
                        button.y + button.height <= size.h)
                << name;
            for (auto above = found + 1; above != items.end(); ++above) {
                if (above->canvas == found->canvas || above->graphic->Color().a * above->alpha <= 0.01f) continue;
                EXPECT_FALSE(Overlap(above->rect, button)) << above->graphic->object().Name() << " covers " << name;
            }
        }
    });
}

// Every screen's canvas scales by height on a wide screen, whether it was
// shown before the screen turned or after, and gets its own factor back
// when the screen turns narrow again.
TEST(ReadableUiTest, EveryCanvasFollowsTheScreenShape) {
    Screen::SetSize(540, 960);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    session.Wait(1.5);  // the banner is in
    const auto scalers = session.Scene().FindObjectsOfType<CanvasScaler>(true);
    std::map<const CanvasScaler*, float> authored;
    for (const CanvasScaler* scaler : scalers) authored[scaler] = scaler->MatchWidthOrHeight();
    auto expectShown = [&](float landscape, size_t atLeast) {
        size_t shown = 0;
        for (const CanvasScaler* scaler : scalers) {
            if (!scaler->object().ActiveInHierarchy()) continue;
            ++shown;
            EXPECT_EQ(scaler->MatchWidthOrHeight(), landscape < 0 ? authored[scaler] : landscape)
                << scaler->object().Name();
        }
        EXPECT_GE(shown, atLeast);
    };
    Screen::SetSize(960, 540);
    expectShown(1, 3);
    GameController::SetCoinsCollected(3);  // the level brought coins: the x3 offer is up
    UIController::OpenLevelComplete(3, false);
    Zandrel::UI::StoreUIController::OpenStore();
    Zandrel::UI::ChestRoomController::OpenChestRoom(40, Zandrel::UI::StoreController::GetRandomLockedProduct());
    session.Frames(2);
    expectShown(1, 6);
    Screen::SetSize(540, 960);
    expectShown(-1, 6);
}

// The level badges' numbers stay inside their discs up to four digits, on a
// phone and on a landscape window, and still read (not shrunk to specks).
TEST(ReadableUiTest, LevelNumbersFitTheirBadgesUpToFourDigits) {
    GlyphAtlas atlas;
    if (!atlas.Load(GlyphAtlas::DEFAULT_FONT)) GTEST_SKIP() << "no font";
    for (Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        app::GameSession session;
        ASSERT_TRUE(session.Ready());
        for (int level : {9, 999, 9998}) {
            SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << ", level " << level);
            UIController::Init(level);
            session.Frames(1);
            UICommandBuilder builder(atlas);
            int badges = 0;
            for (const UIDrawItem& item : BuildUIDrawList(session.Scene())) {
                const std::string& name = item.graphic->object().Name();
                if (name != "CurrentLevelText" && name != "NextLevelText") continue;
                ++badges;
                std::vector<UICommand> glyphs;
                builder.Append(item, glyphs);
                ASSERT_FALSE(glyphs.empty()) << name;
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (const UICommand& g : glyphs) {
                    x0 = std::min(x0, g.quad.x0);
                    y0 = std::min(y0, g.quad.y0);
                    x1 = std::max(x1, g.quad.x1);
                    y1 = std::max(y1, g.quad.y1);
                }
                const Rect disc = item.graphic->transform().Parent()->Parent()->object().GetComponent<RectTransform>()->ScreenRect();
                const Vec2 c = disc.Center();
                const float r = disc.width / 2;
                for (Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}})
                    EXPECT_LE((corner - c).Magnitude(), r) << name << " sticks out of its disc";
                EXPECT_GE(y1 - y0, disc.height * 0.2f) << name << " is too small to read";
            }
            EXPECT_EQ(badges, 2);
        }
    }
    Screen::SetSize(540, 960);
}

}  // namespace
