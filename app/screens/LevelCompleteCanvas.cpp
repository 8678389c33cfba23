// The level-complete screen: a dark backdrop that takes every touch, the
// title, the main button (popped in when the screen opens) and the x3 offer.

#include "app/screens/AdvertButtons.h"
#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/ClickSound.h"
#include "framework/motion/CountUp.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/LevelTransition.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;

LevelCompleteUIController* BuildLevelComplete(engine::Scene& scene) {
    // The controller stays awake while its canvas is closed.
    engine::SceneObject* root = scene.CreateObject("LevelCompleteUI");
    auto* screen = root->AddComponent<LevelCompleteUIController>();
    screen->nextButtonColor = palette::kGo;
    screen->chestButtonColor = palette::kGold;
    screen->nextTextColor = palette::kPaper;
    screen->chestTextColor = palette::kInk;  // white on gold would not read

    engine::SceneObject* canvas = MakeScreenCanvas(scene, "LevelCompleteCanvas", kLevelCompleteSortingOrder);
    canvas->transform().SetParent(&root->transform(), false);
    screen->canvas = canvas->GetComponent<engine::Canvas>();
    screen->canvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();

    engine::SceneObject* backdrop = MakeFill(scene, "LevelCompleteBackdrop", canvas);
    screen->backdrop = AddImage(*backdrop, palette::Faded(palette::kShade, screen->backdropAlpha));
    screen->backdrop->SetRaycastTarget(true);

    engine::SceneObject* title = MakeElement(scene, "LevelCompleteTitle", canvas, anchors::kCenter, {0, 420},
                                             {900, 150});
    screen->titleTransform = &engine::RectTransform::Of(*title);
    screen->levelText = AddLabel(scene, "LevelText", title, TextMessage{"level", {"1"}}, 110, palette::kPaper);
    screen->levelText->SetShrinkToFit(true);
    engine::SceneObject* subtitle = MakeElement(scene, "LevelCompleteSubtitle", canvas, anchors::kCenter,
                                                {0, 300}, {900, 80});
    screen->subtitleText = AddLabel(scene, "LevelCompleteSubtitleText", subtitle,
                                    TextMessage{"level_complete.completed"}, 60, palette::kGold);

    // The coins the level brought, credited by the main button.
    // A coin and the amount after it, the pair about the middle of the screen.
    engine::SceneObject* coins = MakeElement(scene, "CoinsAmount", canvas, anchors::kCenter, {0, 110}, {600, 110});
    engine::SceneObject* amount =
        MakeElement(scene, "CoinsAmountLabel", coins, {{0.5f, 0}, {1, 1}, {0, 0.5f}}, {-10, 0}, {0, 0});
    screen->coinsAmountText =
        AddLabel(scene, "CoinsAmountText", amount, "", 80, palette::kGold, engine::TextAnchor::MiddleLeft);
    Zandrel::CounterOf(screen->coinsAmountText, true)->prefix = "+";
    engine::SceneObject* icon =
        MakeElement(scene, "CoinsAmountIcon", amount, {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}}, {-16, 0}, {80, 80});
    screen->coinsIcon = AddImage(*icon, palette::kCoinRim, "circle");
    AddImage(*MakeFill(scene, "CoinsAmountIconFace", icon, 8), palette::kGold, "circle");

    engine::Button* next = MakeButton(scene, "NextButton", canvas, anchors::kCenter, {0, -200}, {600, 180},
                                      palette::kGo);
    screen->nextButtonTransform = &engine::RectTransform::Of(next->object());
    screen->nextButtonBackground = next->object().GetComponent<engine::Image>();
    screen->nextButtonText =
        AddPillCaption(scene, "NextButtonText", *next, TextMessage{"level_complete.next"}, 68, palette::kPaper);
    next->onClick.Add([screen] {
        Zandrel::PlayClickSound();
        screen->NextButton();
    });
    next->transform().SetLocalScale({0, 0, 0});
    next->object().SetActive(false);

    // The offer: its caption over the coins it brings.
    engine::Button* x3 = MakeButton(scene, "X3Button", canvas, anchors::kCenter, {0, -450}, {600, 170},
                                    palette::kAccent);
    // Clear of the pill's round ends.
    AddIcon(scene, "X3ButtonIcon", &x3->object(), Icon::Advert, palette::kGold, {70, 54}, {-205, 0});
    engine::SceneObject* x3Caption =
        MakeElement(scene, "X3ButtonCaption", &x3->object(), anchors::kTop, {40, -48}, {400, 70});
    AddLabel(scene, "X3ButtonText", x3Caption, TextMessage{"level_complete.x3"}, 46, palette::kPaper);
    engine::SceneObject* x3Amount =
        MakeElement(scene, "X3ButtonAmount", &x3->object(), anchors::kBottom, {40, 46}, {400, 70});
    screen->x3AmountText = AddLabel(scene, "X3ButtonAmountText", x3Amount, "+0", 56, palette::kPaper);
    screen->x3Button = &x3->object();
    engine::SceneObject* x3Notice =
        MakeAdvertNotice(scene, "X3Notice", canvas, anchors::kCenter, {0, -625}, {760, 140});
    screen->x3Advert = MakeRewardedAdButton(*x3, x3Notice, Zandrel::AdvertisingModules::Dummy);
    x3->onClick.Add([screen] {
        Zandrel::PlayClickSound();
        screen->GetX3Button();
    });

    // Authored but used by no operation: present and left switched off.
    screen->closeButton = MakeButton(scene, "CloseButton", canvas, anchors::kCenter, {0, -600}, {400, 90},
                                     {0, 0, 0, 0});
    screen->noThanksText =
        AddPillCaption(scene, "NoThanksText", *screen->closeButton, TextMessage{"no_thanks"}, 40, palette::kTrack);
    screen->closeButton->object().SetActive(false);

    canvas->SetActive(false);

    // Over every screen while it fades; drawn only then.
    engine::SceneObject* passage = MakeScreenCanvas(scene, "LevelTransitionCanvas", kTransitionSortingOrder);
    passage->transform().SetParent(&root->transform(), false);
    auto* transition = passage->AddComponent<LevelTransition>();
    transition->curtain = AddImage(*MakeFill(scene, "LevelTransitionCurtain", passage), palette::kShade);
    transition->startAlpha = screen->backdropAlpha;
    return screen;
}

}  // namespace app::screens
