// The HUD. On a portrait screen: the settings button, the coin balance and
// the settings column's gear along the top, the level numbers with the progress bar, the caption and
// the key row under them; in landscape the same parts stack in a column on
// the left. The store, replay and skip buttons stand on the right edge in
// both, the start overlay and tutorial hint low down (under the left column
// in landscape), the developer panel under the top band. The board is
// framed in what the top and bottom bands (portrait) or the side columns
// (landscape) leave free.

#include <string>

#include "app/screens/AdvertButtons.h"
#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/ClickSound.h"
#include "framework/motion/CountUp.h"
#include "framework/ui/ScreenRatio.h"
#include "ui/GameUIController.h"
#include "ui/OrientationLayout.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::Vec2;
using engine::SceneObject;

using Place = OrientationLayout::Place;

constexpr engine::Vec2 kTopLeftPoint{0, 1}, kTopMiddle{0.5f, 1}, kTopRightPoint{1, 1};
constexpr engine::Vec2 kBottomLeftPoint{0, 0}, kBottomMiddle{0.5f, 0};
// The left column of a landscape screen, in canvas units from the left edge
// (the canvas is 1080 units high there: scaled by the short side).
constexpr float kColumnX = 320;

// An element placed by the layout for each screen shape; the board keeps clear of it.
SceneObject* Placed(engine::Scene& scene, OrientationLayout& layout, const std::string& name, SceneObject* parent,
                    Place portrait, Place landscape) {
    SceneObject* o = MakeElement(scene, name, parent, anchors::kCenter, portrait.position, portrait.size);
    layout.entries.push_back({&engine::RectTransform::Of(*o), portrait, landscape, true, true});
    return o;
}

Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) { return {anchor, {0.5f, 0.5f}, position, size}; }

// A number on a disc, drawn smaller when it grows past three digits.
engine::Text* Badge(engine::Scene& scene, SceneObject* parent, const std::string& name, engine::ColorRGBA face) {
    AddImage(*parent, face, "circle");
    SceneObject* inner = MakeFill(scene, name + "Inner", parent, 16);
    engine::Text* text = AddLabel(scene, name + "Text", inner, "1", 46, palette::kPaper);
    text->SetShrinkToFit(true);
    return text;
}

void BuildTopBand(engine::Scene& scene, SceneObject* canvas, OrientationLayout& layout, GameUIController& hud) {
    // The settings button itself is built with its window, at this place.
    layout.entries.push_back({nullptr, At(kTopLeftPoint, {90, -110}, {112, 112}), At(kTopLeftPoint, {90, -110}, {112, 112}),
                              false, true});

    // The strip along the bottom where the banner shows (160 units of the
    // banner's canvas: as many here upright, 90 on its side), kept clear.
    layout.entries.push_back({nullptr, At(kBottomMiddle, {0, 80}, {1080, 160}), At(kBottomMiddle, {0, 45}, {8000, 90}),
                              false, true});

    // The settings column's gear, built with its column, stands at the top right.
    layout.entries.push_back({nullptr, At(kTopRightPoint, {-90, -170}, {112, 112}),
                              At(kTopRightPoint, {-90, -170}, {112, 112}), false, true});

    SceneObject* coins = Placed(scene, layout, "CoinBalance", canvas, At(kTopMiddle, {0, -110}, {270, 96}),
                                At(kTopLeftPoint, {kColumnX + 60, -110}, {270, 96}));
    AddImage(*coins, palette::kCaption, "pill");
    SceneObject* coinIcon = MakeElement(scene, "CoinBalanceIcon", coins, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}},
                                        {48, 0}, {64, 64});
    AddImage(*coinIcon, palette::kCoinRim, "circle");
    AddImage(*MakeFill(scene, "CoinBalanceIconFace", coinIcon, 9), palette::kGold, "circle");
    SceneObject* coinsLabel = MakeElement(scene, "CoinBalanceLabel", coins, {{0, 0}, {1, 1}, {0.5f, 0.5f}}, {36, 0},
                                          {-92, -16});
    hud.coinsText = AddLabel(scene, "CoinBalanceText", coinsLabel, "0", 50, palette::kGold);
    hud.coinsText->SetShrinkToFit(true);
    Zandrel::CounterOf(hud.coinsText, true);  // credits count up

    SceneObject* bar = Placed(scene, layout, "LevelProgress", canvas, At(kTopMiddle, {0, -240}, {440, 30}),
                              At(kTopLeftPoint, {kColumnX, -260}, {320, 30}));
    AddImage(*bar, palette::kTrack, "pill");
    SceneObject* fill = MakeFill(scene, "LevelProgressFill", bar);
    hud.levelProgressionFill = AddImage(*fill, palette::kAccent, "pill");
    hud.levelProgressionFill->SetType(engine::ImageType::Filled);
    hud.levelProgressionFill->SetFillMethod(engine::FillMethod::Horizontal);
    hud.levelProgressionFill->SetFillAmount(0);

    SceneObject* current = Placed(scene, layout, "CurrentLevel", canvas, At(kTopMiddle, {-290, -240}, {120, 120}),
                                  At(kTopLeftPoint, {kColumnX - 220, -260}, {120, 120}));
    hud.currentLevelText = Badge(scene, current, "CurrentLevel", palette::kAccent);
    SceneObject* next = Placed(scene, layout, "NextLevel", canvas, At(kTopMiddle, {290, -240}, {120, 120}),
                               At(kTopLeftPoint, {kColumnX + 220, -260}, {120, 120}));
    hud.nextLevelText = Badge(scene, next, "NextLevel", palette::kMuted);

    // Light on a dark pill, readable over any background.
    SceneObject* caption = Placed(scene, layout, "LevelCaption", canvas, At(kTopMiddle, {0, -350}, {320, 80}),
                                  At(kTopLeftPoint, {kColumnX, -380}, {320, 80}));
    AddImage(*caption, palette::kCaption, "pill");
    hud.levelNumber = AddLabel(scene, "LevelNumberText", caption, TextMessage{"level", {"1"}}, 46, palette::kPaper);
    hud.levelNumber->SetShrinkToFit(true);
}

// Three keys, every part but the ring's hole in the icon's tint.
void BuildKeys(engine::Scene& scene, SceneObject* canvas, OrientationLayout& layout, GameUIController& hud) {
    hud.activeKeySprite = "circle";
    hud.disabledKeySprite = "rounded:10";
    hud.activeKeyColor = palette::kGold;
    hud.disabledKeyColor = palette::kEmptyKey;
    SceneObject* row = Placed(scene, layout, "KeyRow", canvas, At(kTopMiddle, {0, -450}, {300, 80}),
                              At(kTopLeftPoint, {kColumnX, -480}, {300, 80}));
    AddImage(*row, palette::kCaption, "pill");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "KeyIcon" + std::to_string(i + 1);
        SceneObject* slot = MakeElement(scene, name + "Slot", row, anchors::kCenter,
                                        {static_cast<float>(i - 1) * 92, 0}, {84, 60});
        SceneObject* bow = MakeElement(scene, name, slot, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {18, 0}, {34, 34});
        hud.keys.push_back(AddImage(*bow, hud.disabledKeyColor, hud.disabledKeySprite));
        hud.keyParts.push_back(AddKeyShape(scene, *bow, hud.disabledKeyColor, palette::kCaptionSolid));
    }
}

struct PressParts {
    engine::Button* button;
    engine::CanvasGroup* fullInfo;
    engine::Image* smallInfo;
};

// A tab on the right edge (kPressTabWidth): the left 130 units show when it
// sits at x = 120, the whole tab when it sits at x = 0.
PressParts BuildPressButton(engine::Scene& scene, SceneObject* canvas, const std::string& name, float y,
                            engine::ColorRGBA face, Icon mark, const TextMessage& fullCaption, bool advert) {
    engine::Button* button = MakeButton(scene, name, canvas, anchors::kRightEdge,
                                        {GameUIController::HIDDEN_X, y}, {kPressTabWidth, 150}, face, "rounded:36");
    // Shown small, the tab is 130 units on the screen: it takes presses a
    // little to its left too, a finger's width in all.
    button->object().GetComponent<engine::Image>()->SetPadding(
        {engine::ui::kMinTouchUnits - (kPressTabWidth - GameUIController::SHOWN_X), 0, 0, 0});
    SceneObject* small = MakeElement(scene, name + "Small", &button->object(), {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}},
                                     {65, 0}, {84, 84});
    engine::Image* smallInfo = AddImage(*small, palette::kPaper, "circle");
    AddIcon(scene, name + "SmallMark", small, mark, face, {58, 58});
    // An advert comes first: the badge says so, shown small and open.
    if (advert) AddIcon(scene, name + "SmallAdvert", small, Icon::Advert, palette::kGold, {38, 30}, {34, -40});

    SceneObject* full = MakeFill(scene, name + "Full", &button->object(), 12);
    auto* fullInfo = full->AddComponent<engine::CanvasGroup>();
    fullInfo->SetAlpha(0);
    AddLabel(scene, name + "FullCaption", full, fullCaption, 38, palette::kPaper);
    if (advert) {
        // In the corner, clear of a caption on one line.
        SceneObject* badge = MakeElement(scene, name + "FullAdvertBox", full, {{1, 1}, {1, 1}, {1, 1}}, {4, 6},
                                         {40, 31});
        AddIcon(scene, name + "FullAdvert", badge, Icon::Advert, palette::kGold, {40, 31});
    }
    return {button, fullInfo, smallInfo};
}

void BuildSideButtons(engine::Scene& scene, SceneObject* canvas, OrientationLayout& layout, GameUIController& hud) {
    // The buttons slide on their own; the board keeps clear of them as they
    // stand shown (the store button, or the small tabs of replay and skip).
    auto keepClear = [&](float width, float y) {
        const Place shown{{1, 0}, {1, 0}, {0, y}, {width, 150}};
        layout.entries.push_back({nullptr, shown, shown, false, true});
    };
    keepClear(kPressTabWidth - GameUIController::SHOWN_X, GameUIController::SKIP_Y);
    keepClear(230, GameUIController::BALLS_Y);
    PressParts replay = BuildPressButton(scene, canvas, "ReplayButton", GameUIController::REPLAY_Y,
                                         palette::kAccent, Icon::Replay, {"hud.replay"}, false);
    hud.replayButton = replay.button;
    hud.replayButtonFullInfo = replay.fullInfo;
    hud.replayButtonSmallInfo = replay.smallInfo;
    replay.button->onClick.Add([h = &hud] { h->ReplayButton(); });

    PressParts skip = BuildPressButton(scene, canvas, "SkipButton", GameUIController::SKIP_Y, palette::kGo,
                                       Icon::SkipLevel, {"hud.skip"}, true);
    hud.skipButton = skip.button;
    hud.skipButtonFullInfo = skip.fullInfo;
    hud.skipButtonSmallInfo = skip.smallInfo;
    // Beside the open tab, where the second press is.
    SceneObject* skipNotice = MakeAdvertNotice(scene, "SkipNotice", canvas, anchors::kRightEdge,
                                               {-(kPressTabWidth + 16), GameUIController::SKIP_Y + 5}, {540, 140});
    hud.skipAdvert = MakeRewardedAdButton(*skip.button, skipNotice);
    skip.button->onClick.Add([h = &hud] { h->SkipButton(); });

    // The store ("balls") button stands where the replay button does while that one is away.
    hud.ballsButton = MakeButton(scene, "StoreButton", canvas, anchors::kRightEdge,
                                 {GameUIController::BALLS_SHOWN_X, GameUIController::BALLS_Y}, {230, 150},
                                 palette::kStore, "rounded:36");
    // The bag and, a gap after it, the caption.
    AddIcon(scene, "StoreButtonIcon", &hud.ballsButton->object(), Icon::Store, palette::kPaper, {56, 56}, {-76, 0});
    SceneObject* storeCaption = MakeElement(scene, "StoreButtonCaptionBox", &hud.ballsButton->object(),
                                            {{0, 0}, {1, 1}, {0.5f, 0.5f}}, {34, 0}, {-90, 0});
    AddLabel(scene, "StoreButtonCaption", storeCaption, TextMessage{"hud.balls"}, 44, palette::kPaper)->SetShrinkToFit(true);
    hud.ballsButton->onClick.Add([h = &hud] { h->OpenStoreButton(); });
}

void BuildStartOverlay(engine::Scene& scene, SceneObject* canvas, OrientationLayout& layout, GameUIController& hud) {
    SceneObject* overlay = MakeFill(scene, "MainMenu", canvas);
    hud.mainMenuGroup = overlay->AddComponent<engine::CanvasGroup>();
    // Low in the middle, clear of the board, of the screen's centre where
    // swipes start and of the buttons on the right edge.
    const Place portrait = At(kBottomMiddle, {0, 300}, {560, 150});
    const Place landscape = At(kBottomLeftPoint, {kColumnX, 300}, {560, 150});
    hud.mainMenuButton = MakeButton(scene, "MainMenuButton", overlay, anchors::kBottom, portrait.position,
                                    portrait.size, palette::kGo);
    layout.entries.push_back({&engine::RectTransform::Of(hud.mainMenuButton->object()), portrait, landscape, true, true});
    AddPillCaption(scene, "MainMenuButtonCaption", *hud.mainMenuButton, TextMessage{"hud.tap_to_play"}, 52,
                   palette::kPaper);
    hud.mainMenuButton->onClick.Add([h = &hud] {
        h->MainMenuClick();
        Zandrel::PlayClickSound();
    });

    SceneObject* tutorial = Placed(scene, layout, "Tutorial", canvas, At(kBottomMiddle, {0, 300}, {560, 130}),
                                   At(kBottomLeftPoint, {kColumnX, 300}, {560, 130}));
    hud.tutorialGroup = tutorial->AddComponent<engine::CanvasGroup>();
    hud.tutorialGroup->SetAlpha(0);
    AddImage(*tutorial, palette::kCaption, "pill");
    AddLabel(scene, "TutorialText", tutorial, TextMessage{"hud.swipe_to_roll"}, 46, palette::kPaper);
    tutorial->SetActive(false);
}

void BuildDevPanel(engine::Scene& scene, SceneObject* canvas, OrientationLayout& layout, GameUIController& hud,
                   bool shown) {
    SceneObject* panel = MakeElement(scene, "DevPanel", canvas, anchors::kTopLeft, {190, -594}, {340, 148});
    // Over the board's edge when shown: a developer's tool, not kept clear of.
    layout.entries.push_back({&engine::RectTransform::Of(*panel), At(kTopLeftPoint, {190, -594}, {340, 148}),
                              At(kTopLeftPoint, {kColumnX, -634}, {340, 148}), true, false});
    hud.devPanel = panel;
    struct DevButton {
        const char* name;
        const char* caption;
        void (GameUIController::*press)();
    };
    // Levels, colour and hide on the first row; the chest room and the background waves on the second.
    const DevButton rows[2][5] = {{
                                      {"FirstLevelDevButton", "|<", &GameUIController::FirstLevelDevButton},
                                      {"PrevLevelDevButton", "<", &GameUIController::PrevLevelDevButton},
                                      {"NextLevelDevButton", ">", &GameUIController::NextLevelDevButton},
                                      {"ColorDevButton", "C", &GameUIController::ColorDevButton},
                                      {"HideDevButton", "x", &GameUIController::HideDevButton},
                                  },
                                  {
                                      {"ChestRoomDevButton", "$", &GameUIController::ChestRoomDevButton},
                                      {"WavesFullDevButton", "W1", &GameUIController::WavesFullDevButton},
                                      {"WavesHalfDevButton", "W2", &GameUIController::WavesHalfDevButton},
                                      {"WavesEmptyDevButton", "W3", &GameUIController::WavesEmptyDevButton},
                                      {nullptr, nullptr, nullptr},
                                  }};
    for (int row = 0; row < 2; ++row) {
        float x = -136;
        for (const DevButton& b : rows[row]) {
            if (!b.name) break;
            engine::Button* button = MakeButton(scene, b.name, panel, anchors::kCenter, {x, row == 0 ? 34.0f : -34.0f},
                                                {60, 60}, palette::Faded(palette::kInk, 0.85f), "rounded:12");
            // A developer's tool: packed tight, each takes presses only where it is drawn.
            button->object().GetComponent<engine::Image>()->SetMinHitSize({});
            AddLabel(scene, std::string(b.name) + "Caption", &button->object(), b.caption, 30, palette::kPaper);
            button->onClick.Add([h = &hud, press = b.press] {
                (h->*press)();
                Zandrel::PlayClickSound();
            });
            x += 68;
        }
    }
    panel->SetActive(shown);
}

}  // namespace

GameUIController* BuildHud(engine::Scene& scene, bool devPanel) {
    SceneObject* canvas = MakeScreenCanvas(scene, "HudCanvas", kHudSortingOrder);
    // As large in landscape as upright: scaled by the screen's short side.
    canvas->GetComponent<Zandrel::ScreenRatioRule>()->turnInLandscape = true;
    auto* hud = canvas->AddComponent<GameUIController>();
    hud->canvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();
    auto* layout = canvas->AddComponent<OrientationLayout>();
    layout->canvasScaler = hud->canvasScalerRef;
    BuildTopBand(scene, canvas, *layout, *hud);
    BuildKeys(scene, canvas, *layout, *hud);
    BuildSideButtons(scene, canvas, *layout, *hud);
    BuildStartOverlay(scene, canvas, *layout, *hud);
    BuildDevPanel(scene, canvas, *layout, *hud, devPanel);
    return hud;
}

}  // namespace app::screens
