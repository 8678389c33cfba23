// The HUD, laid out for a portrait phone: level numbers and progress bar at
// the top with the caption and the key row under them; the store, replay and
// skip buttons on the right edge; the start overlay and the tutorial hint
// low in the middle; the developer panel under the top-right corner.

#include <string>

#include "app/screens/ScreenBuilders.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/GameUIController.h"

namespace app::scene {
namespace {

using engine::Vec2;
using engine::SceneObject;

void BuildProgress(engine::Scene& scene, SceneObject* canvas, GameUIController& hud) {
    SceneObject* bar = MakeElement(scene, "LevelProgress", canvas, anchors::kTop, {0, -170}, {440, 30});
    AddImage(*bar, palette::kTrack, "pill");
    SceneObject* fill = MakeFill(scene, "LevelProgressFill", bar);
    hud.levelProgressionFill = AddImage(*fill, palette::kAccent, "pill");
    hud.levelProgressionFill->SetType(engine::ImageType::Filled);
    hud.levelProgressionFill->SetFillMethod(engine::FillMethod::Horizontal);
    hud.levelProgressionFill->SetFillAmount(0);

    auto levelBadge = [&](const std::string& name, float x, engine::ColorRGBA color) {
        SceneObject* badge = MakeElement(scene, name, canvas, anchors::kTop, {x, -170}, {112, 112});
        AddImage(*badge, color, "circle");
        return AddLabel(scene, name + "Text", badge, "1", 48, palette::kPaper);
    };
    hud.currentLevelText = levelBadge("CurrentLevel", -290, palette::kAccent);
    hud.nextLevelText = levelBadge("NextLevel", 290, palette::kMuted);

    // Light on a dark pill, readable over any background.
    SceneObject* caption = MakeElement(scene, "LevelCaption", canvas, anchors::kTop, {0, -272}, {300, 74});
    AddImage(*caption, palette::Faded(palette::kInk, 0.45f), "pill");
    hud.levelNumber = AddLabel(scene, "LevelNumberText", caption, "LEVEL 1", 46, palette::kPaper);
}

void BuildKeys(engine::Scene& scene, SceneObject* canvas, GameUIController& hud) {
    hud.activeKeySprite = "circle";
    hud.disabledKeySprite = "rounded:14";
    hud.activeKeyColor = palette::kGold;
    hud.disabledKeyColor = {0.35f, 0.38f, 0.46f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        SceneObject* key = MakeElement(scene, "KeyIcon" + std::to_string(i + 1), canvas, anchors::kTop,
                                       {static_cast<float>(i - 1) * 78, -350}, {56, 56});
        hud.keys.push_back(AddImage(*key, hud.disabledKeyColor, hud.disabledKeySprite));
    }
}

struct PressParts {
    engine::Button* button;
    engine::CanvasGroup* fullInfo;
    engine::Image* smallInfo;
};

// A tab on the right edge: the left 130 units show when it sits at x = 120,
// the whole tab when it sits at x = 0.
PressParts BuildPressButton(engine::Scene& scene, SceneObject* canvas, const std::string& name, float y,
                            engine::ColorRGBA face, const std::string& smallMark, const std::string& fullCaption) {
    engine::Button* button = MakeButton(scene, name, canvas, anchors::kRightEdge,
                                        {GameUIController::HIDDEN_X, y}, {250, 150}, face, "rounded:36");
    SceneObject* small = MakeElement(scene, name + "Small", &button->object(), {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}},
                                     {65, 0}, {84, 84});
    engine::Image* smallInfo = AddImage(*small, palette::kPaper, "circle");
    AddLabel(scene, name + "SmallMark", small, smallMark, 36, face);

    SceneObject* full = MakeFill(scene, name + "Full", &button->object(), 12);
    auto* fullInfo = full->AddComponent<engine::CanvasGroup>();
    fullInfo->SetAlpha(0);
    AddLabel(scene, name + "FullCaption", full, fullCaption, 38, palette::kPaper);
    return {button, fullInfo, smallInfo};
}

void BuildSideButtons(engine::Scene& scene, SceneObject* canvas, GameUIController& hud) {
    PressParts replay = BuildPressButton(scene, canvas, "ReplayButton", GameUIController::REPLAY_Y,
                                         palette::kAccent, "R", "REPLAY");
    hud.replayButton = replay.button;
    hud.replayButtonFullInfo = replay.fullInfo;
    hud.replayButtonSmallInfo = replay.smallInfo;
    replay.button->onClick.Add([h = &hud] { h->ReplayButton(); });

    PressParts skip = BuildPressButton(scene, canvas, "SkipButton", GameUIController::SKIP_Y, palette::kGo, ">>",
                                       "SKIP AD");
    hud.skipButton = skip.button;
    hud.skipButtonFullInfo = skip.fullInfo;
    hud.skipButtonSmallInfo = skip.smallInfo;
    skip.button->onClick.Add([h = &hud] { h->SkipButton(); });

    // The store ("balls") button stands where the replay button does while that one is away.
    hud.ballsButton = MakeButton(scene, "StoreButton", canvas, anchors::kRightEdge,
                                 {GameUIController::BALLS_SHOWN_X, GameUIController::BALLS_Y}, {230, 150},
                                 palette::kGold, "rounded:36");
    AddLabel(scene, "StoreButtonCaption", &hud.ballsButton->object(), "BALLS", 40, palette::kPaper);
    hud.ballsButton->onClick.Add([h = &hud] { h->OpenStoreButton(); });
}

void BuildStartOverlay(engine::Scene& scene, SceneObject* canvas, GameUIController& hud) {
    SceneObject* overlay = MakeFill(scene, "MainMenu", canvas);
    hud.mainMenuGroup = overlay->AddComponent<engine::CanvasGroup>();
    // Low in the middle, clear of the board, of the screen's centre where
    // swipes start and of the buttons on the right edge.
    hud.mainMenuButton = MakeButton(scene, "MainMenuButton", overlay, anchors::kBottom, {0, 330}, {560, 150},
                                    palette::kGo);
    AddLabel(scene, "MainMenuButtonCaption", &hud.mainMenuButton->object(), "TAP TO PLAY", 52, palette::kPaper);
    hud.mainMenuButton->onClick.Add([h = &hud] { h->MainMenuClick(); });

    SceneObject* tutorial = MakeElement(scene, "Tutorial", canvas, anchors::kBottom, {0, 330}, {560, 130});
    hud.tutorialGroup = tutorial->AddComponent<engine::CanvasGroup>();
    hud.tutorialGroup->SetAlpha(0);
    AddImage(*tutorial, palette::Faded(palette::kInk, 0.55f), "pill");
    AddLabel(scene, "TutorialText", tutorial, "SWIPE TO ROLL", 46, palette::kPaper);
    tutorial->SetActive(false);
}

void BuildDevPanel(engine::Scene& scene, SceneObject* canvas, GameUIController& hud, bool shown) {
    SceneObject* panel = MakeElement(scene, "DevPanel", canvas, anchors::kTopLeft, {190, -470}, {340, 80});
    hud.devPanel = panel;
    struct DevButton {
        const char* name;
        const char* caption;
        void (GameUIController::*press)();
    };
    const DevButton buttons[] = {
        {"FirstLevelDevButton", "|<", &GameUIController::FirstLevelDevButton},
        {"PrevLevelDevButton", "<", &GameUIController::PrevLevelDevButton},
        {"NextLevelDevButton", ">", &GameUIController::NextLevelDevButton},
        {"ColorDevButton", "C", &GameUIController::ColorDevButton},
        {"HideDevButton", "x", &GameUIController::HideDevButton},
    };
    float x = -136;
    for (const DevButton& b : buttons) {
        engine::Button* button = MakeButton(scene, b.name, panel, anchors::kCenter, {x, 0}, {60, 60},
                                            palette::Faded(palette::kInk, 0.7f), "rounded:12");
        AddLabel(scene, std::string(b.name) + "Caption", &button->object(), b.caption, 30, palette::kPaper);
        button->onClick.Add([h = &hud, press = b.press] { (h->*press)(); });
        x += 68;
    }
    panel->SetActive(shown);
}

}  // namespace

GameUIController* BuildHud(engine::Scene& scene, bool devPanel) {
    SceneObject* canvas = MakeCanvas(scene, "HudCanvas", kHudSortingOrder);
    auto* hud = canvas->AddComponent<GameUIController>();
    hud->canvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();
    BuildProgress(scene, canvas, *hud);
    BuildKeys(scene, canvas, *hud);
    BuildSideButtons(scene, canvas, *hud);
    BuildStartOverlay(scene, canvas, *hud);
    BuildDevPanel(scene, canvas, *hud, devPanel);
    return hud;
}

}  // namespace app::scene
