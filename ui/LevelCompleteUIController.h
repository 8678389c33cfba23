#pragma once
// The screen that opens when a level is completed: "LEVEL " + the number of
// the level just completed and one main button that pops in. The button
// reads "OPEN CHEST" when three or more keys are held (it opens the chest
// room), else "NEXT" (an interstitial unless the level was finished through
// a rewarded advert); either way the screen closes and the next level
// starts. The x3 button offers the level's coins three times over for a
// rewarded advert of the placeholder module: it shows the amount, and a paid
// advert credits it at once (the screen's amount and the HUD's balance
// count up to it together) and goes away; the level brings nothing more at
// its end. A level without coins has no offer.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenLayer.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"

namespace Zandrel {
class RewardedAdButton;
}
namespace engine {
class Button;
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LevelCompleteUIController : public engine::Component, public engine::ScreenLayer {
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
    // The caption's colour on each tint, so each reads on its own face.
    engine::ColorRGBA nextTextColor = engine::ColorRGBA::White();
    engine::ColorRGBA chestTextColor = engine::ColorRGBA::White();
    // The opening's show: the backdrop dims in, the title pops, the
    // caption and the coins the level brought fade in after it.
    engine::Image* backdrop = nullptr;
    float backdropAlpha = 0.88f;
    engine::RectTransform* titleTransform = nullptr;
    engine::Text* subtitleText = nullptr;
    engine::Image* coinsIcon = nullptr;  // beside the coins, with its face as a child
    // The x3 offer and the amount it brings.
    engine::SceneObject* x3Button = nullptr;
    Zandrel::RewardedAdButton* x3Advert = nullptr;  // on x3Button: its advert, or a word that none is ready
    engine::Text* x3AmountText = nullptr;
    static constexpr float COUNT_UP_TIME = 0.8f;

    bool watchedAds = false;
    int reward = 0;  // the coins the level brings: its own, or three times them once the x3 advert paid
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
    // The level's amount as its label reads once counted up ("+12"); "" for none.
    std::string CoinsAmountValue() const;
    // The back action on the open screen is its main button: the level's
    // coins and keys are credited, never dropped by leaving.
    bool OnBack() override;
    bool IsScreenOpen() const override { return IsOpen(); }
    const engine::SceneObject* ScreenRoot() const override;

    // The x3 offer is on screen.
    bool IsX3Offered() const;

private:
    void PlayOpening();
    // The paid x3 advert: the level's coins three times over, credited now.
    void CreditX3();

    Zandrel::TweenCasePtr popInCase;
    bool amountShown = false;  // the level brought coins: its amount is on the screen
    Zandrel::TweenCaseCollectionPtr openingCases;
};
