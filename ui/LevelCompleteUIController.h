#pragma once
// The screen that opens when a level is completed: "LEVEL " + the number of
// the level just completed and one main button that pops in. The button
// reads "OPEN CHEST" when three or more keys are held (it opens the chest
// room), else "NEXT" (an interstitial unless the level was finished through
// a rewarded advert); either way the screen closes and the next level
// starts. The x3 button offers a rewarded advert that only triples `reward`:
// nothing reads it and no amount is shown.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class Button;
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LevelCompleteUIController : public engine::Component {
public:
    static constexpr float POP_IN_TIME = 0.5f;

    // Authored references.
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* canvasScalerRef = nullptr;
    engine::Text* coinsAmountText = nullptr;  // no operation writes it
    engine::Text* noThanksText = nullptr;     // no operation uses it
    engine::Button* closeButton = nullptr;    // no operation uses it
    engine::Text* levelText = nullptr;
    engine::RectTransform* nextButtonTransform = nullptr;
    engine::Text* nextButtonText = nullptr;
    engine::Image* nextButtonBackground = nullptr;
    engine::ColorRGBA nextButtonColor = engine::ColorRGBA::White();
    engine::ColorRGBA chestButtonColor = engine::ColorRGBA::White();

    bool watchedAds = false;
    int reward = 0;
    bool chest = false;

    void Awake() override;

    void Show(bool watchedAds);
    void Show();
    // Button handlers.
    void NextButton();
    void GetX3Button();
    void Hide();
    void SetupUIForScreenRatio();

    bool IsOpen() const;

private:
    Zandrel::TweenCasePtr popInCase;
};
