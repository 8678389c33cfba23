// The level-complete screen: a dark backdrop that takes every touch, the
// title, the main button (popped in when the screen opens) and the x3 offer.

#include "app/screens/ScreenBuilders.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/LevelCompleteUIController.h"

namespace app::scene {

LevelCompleteUIController* BuildLevelComplete(engine::Scene& scene) {
    // The controller stays awake while its canvas is closed.
    engine::SceneObject* root = scene.CreateObject("LevelCompleteUI");
    auto* screen = root->AddComponent<LevelCompleteUIController>();
    screen->nextButtonColor = palette::kGo;
    screen->chestButtonColor = palette::kGold;

    engine::SceneObject* canvas = MakeCanvas(scene, "LevelCompleteCanvas", kLevelCompleteSortingOrder);
    canvas->transform().SetParent(&root->transform(), false);
    screen->canvas = canvas->GetComponent<engine::Canvas>();
    screen->canvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();

    engine::SceneObject* backdrop = MakeFill(scene, "LevelCompleteBackdrop", canvas);
    AddImage(*backdrop, palette::Faded(palette::kShade, 0.88f))->SetRaycastTarget(true);

    engine::SceneObject* title = MakeElement(scene, "LevelCompleteTitle", canvas, anchors::kCenter, {0, 420},
                                             {900, 150});
    screen->levelText = AddLabel(scene, "LevelText", title, "LEVEL 1", 110, palette::kPaper);
    engine::SceneObject* subtitle = MakeElement(scene, "LevelCompleteSubtitle", canvas, anchors::kCenter,
                                                {0, 300}, {900, 80});
    AddLabel(scene, "LevelCompleteSubtitleText", subtitle, "COMPLETED!", 56, palette::kGold);

    // Authored but written by no operation: kept empty.
    engine::SceneObject* coins = MakeElement(scene, "CoinsAmount", canvas, anchors::kCenter, {0, 120}, {600, 90});
    screen->coinsAmountText = AddLabel(scene, "CoinsAmountText", coins, "", 60, palette::kGold);

    engine::Button* next = MakeButton(scene, "NextButton", canvas, anchors::kCenter, {0, -200}, {600, 180},
                                      palette::kGo);
    screen->nextButtonTransform = &engine::RectTransform::Of(next->object());
    screen->nextButtonBackground = next->object().GetComponent<engine::Image>();
    screen->nextButtonText = AddLabel(scene, "NextButtonText", &next->object(), "NEXT", 68, palette::kPaper);
    next->onClick.Add([screen] { screen->NextButton(); });
    next->transform().SetLocalScale({0, 0, 0});
    next->object().SetActive(false);

    engine::Button* x3 = MakeButton(scene, "X3Button", canvas, anchors::kCenter, {0, -430}, {600, 130},
                                    palette::kAccent);
    AddLabel(scene, "X3ButtonText", &x3->object(), "GET x3 (AD)", 50, palette::kPaper);
    x3->onClick.Add([screen] { screen->GetX3Button(); });

    // Authored but used by no operation: present and left switched off.
    screen->closeButton = MakeButton(scene, "CloseButton", canvas, anchors::kCenter, {0, -600}, {400, 90},
                                     {0, 0, 0, 0});
    screen->noThanksText = AddLabel(scene, "NoThanksText", &screen->closeButton->object(), "NO, THANKS", 40,
                                    palette::kMuted);
    screen->closeButton->object().SetActive(false);

    canvas->SetActive(false);
    return screen;
}

}  // namespace app::scene
