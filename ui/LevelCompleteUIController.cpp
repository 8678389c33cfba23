/*
 * Runs the screen between two levels. Show(bool) fixes the contents from GameController's counts
 * and then calls Show(), which activates the canvas and starts the animations. NextButton, reached
 * by press or back action, deals with chest, interstitial and coin flight, then calls Hide, which
 * also moves the game on. A paid x3 advert credits the coins earlier, in CreditX3, and sets the
 * level's collected count to 0, which is how the later steps know that nothing is left to bring
 * in.
 */
#include "ui/LevelCompleteUIController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/access/Accessibility.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/RewardedAdButton.h"
#include "framework/motion/CountUp.h"
#include "framework/motion/Motion.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "store/ChestRoomController.h"
#include "store/StoreController.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/ui/ScreenRatio.h"
#include "ui/GameUIController.h"
#include "ui/UIController.h"

void LevelCompleteUIController::Awake() { SetupUIForScreenRatio(); }

void LevelCompleteUIController::SetupUIForScreenRatio() { Zandrel::SetupUIForScreenRatio(canvasScalerRef); }

bool LevelCompleteUIController::IsOpen() const { return canvas->object().ActiveSelf(); }

const engine::SceneObject* LevelCompleteUIController::ScreenRoot() const { return &canvas->object(); }

bool LevelCompleteUIController::OnBack() {
    if (!IsOpen()) return false;
    NextButton();
    return true;
}

void LevelCompleteUIController::Show(bool watchedAdsValue) {
    // Level ids start at 0, so id 6 reads as level 7.
    levelText->SetMessage("level", {std::to_string(GameController::CurrentLevelId() + 1)});
    // Decided once here and kept for NextButton, so the press does what the caption promised.
    chest = GameController::KeysHeld() > 2;
    nextButtonText->SetMessage(chest ? "level_complete.open_chest" : "level_complete.next");
    nextButtonBackground->SetColor(chest ? chestButtonColor : nextButtonColor);
    nextButtonText->SetColor(chest ? chestTextColor : nextTextColor);
    watchedAds = watchedAdsValue;
    // The level's coins, credited by the button, counted up as the screen opens.
    reward = GameController::CoinsCollected();
    if (coinsAmountText) {
        amountShown = reward > 0;
        if (amountShown) {
            // Puts the label at 0 first, so the count-up does not start from an earlier level's
            // amount.
            Zandrel::ShowCount(coinsAmountText, 0, Zandrel::CountUp::AtOnce);
            Zandrel::ShowCount(coinsAmountText, reward);
        } else {
            coinsAmountText->SetText("");
        }
        if (coinsIcon) coinsIcon->object().SetActive(reward > 0);
    }
    if (x3Button) x3Button->SetActive(reward > 0);
    // 12 coins are offered as "+36", the same product CreditX3 pays.
    if (x3AmountText) x3AmountText->SetText("+" + std::to_string(3 * reward));
    Show();
}

// Opens the canvas with whatever contents were set last. The button is reactivated here because
// Hide switches it off.
void LevelCompleteUIController::Show() {
    canvas->object().SetActive(true);
    RaiseScreen();
    // A pop-in left running by an earlier opening must not fight this one.
    Zandrel::KillIfRunning(popInCase);
    engine::Transform& button = nextButtonTransform->transform();
    button.SetLocalScale({0, 0, 0});
    nextButtonTransform->object().SetActive(true);
    // With reduced motion it stands at full size at once; the screen's timing is the same.
    if (Zandrel::Accessibility::ReducedMotion())
        button.SetLocalScale({1, 1, 1});
    else
        popInCase = Zandrel::DOScale(button, 1.0f, POP_IN_TIME)->SetEasing(Zandrel::Ease::Type::BackOut);
    PlayOpening();
}

namespace {

void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::ColorRGBA c = graphic.Color();
    c.a = alpha;
    graphic.SetColor(c);
}

}  // namespace

// Sets each part to its starting look and then starts its tween, all in one group that a new
// opening or Hide can kill. Reduced motion drops the scaling but keeps the fades.
void LevelCompleteUIController::PlayOpening() {
    Zandrel::KillIfRunning(openingCases);
    const bool pops = !Zandrel::Accessibility::ReducedMotion();
    openingCases = Zandrel::Tween::BeginTweenCaseCollection();
    if (backdrop) {
        SetAlpha(*backdrop, 0);
        Zandrel::DOFade(*backdrop, backdropAlpha, 0.3f);
    }
    if (titleTransform && pops) {
        titleTransform->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        Zandrel::DOScale(titleTransform->transform(), 1.0f, 0.45f)->SetEasing(Zandrel::Ease::Type::BackOut);
    } else if (titleTransform) {
        // Set outright, as an earlier pop that was killed halfway could have left the title small.
        titleTransform->transform().SetLocalScale({1, 1, 1});
    }
    // The authored texts may be null; the loop below skips those.
    std::vector<engine::Graphic*> fading{subtitleText, coinsAmountText};
    if (coinsIcon)
        for (engine::Image* part : coinsIcon->object().GetComponentsInChildren<engine::Image>(true)) fading.push_back(part);
    for (engine::Graphic* graphic : fading) {
        if (!graphic) continue;
        SetAlpha(*graphic, 0);
        Zandrel::DOFade(*graphic, 1, 0.4f);
    }
    if (coinsAmountText) {
        engine::Transform& coins = coinsAmountText->transform();
        coins.SetLocalScale(pops ? engine::Vec3{0.6f, 0.6f, 0.6f} : engine::Vec3{1, 1, 1});
        if (pops) Zandrel::DOScale(coins, 1.0f, 0.5f)->SetEasing(Zandrel::Ease::Type::BackOut);
    }
    Zandrel::Tween::EndTweenCaseCollection();
}

// The chest branch spends the keys and shows no interstitial. In both branches the level's coins
// are still uncredited here unless the x3 advert paid, so the flight and the chest room's balance
// are worked out before Hide moves on to the next level.
void LevelCompleteUIController::NextButton() {
    if (chest) {
        // The balance the HUD shows once the level's coins are in, as they are in a moment.
        Zandrel::UI::ChestRoomController::OpenChestRoom(GameController::CoinsCount() + GameController::CoinsCollected(),
                                                        Zandrel::UI::StoreController::GetRandomLockedProduct());
        // Cleared after the chest room is opened: the chest costs all the keys, those held and
        // those collected in this level.
        GameController::SetKeysCount(0);
        GameController::SetKeysCollected(0);
    } else if (!watchedAds) {
        Zandrel::AdsManager::ShowInterstitial(nullptr);
    }
    // The level's coins fly to the HUD's balance, which counts them in as it is credited.
    GameUIController* hud = UIController::GameUIController();
    // After a paid x3 advert the collected count is 0, so the coins do not fly a second time.
    if (!chest && amountShown && GameController::CoinsCollected() > 0 && hud && hud->coinsText) {
        Zandrel::CoinFlight flight;
        // Hide switches this screen's canvas off just below, so the coins are to fly on the HUD's
        // canvas. CreditX3 keeps the default, as the screen stays open there.
        flight.onTargetsCanvas = true;
        Zandrel::FlyCoins(object().scene(), engine::RectTransform::Of(coinsAmountText->object()),
                          engine::RectTransform::Of(hud->coinsText->object()), flight, nullptr, nullptr);
    }
    Hide();
}

// More than closing the screen: it disposes of the played level and then starts the next, in that
// order. Calling it just to take the screen away would advance the game.
void LevelCompleteUIController::Hide() {
    canvas->object().SetActive(false);
    // Killed before the scale is set to 0, as a running pop-in would go on writing the scale over
    // it.
    Zandrel::KillIfRunning(popInCase);
    Zandrel::KillIfRunning(openingCases);
    nextButtonTransform->transform().SetLocalScale({0, 0, 0});
    nextButtonTransform->object().SetActive(false);
    LevelController::DisposeLevel();
    GameController::NextLevel();
}

// Hide leaves the x3 button's own active flag as it is, so the flag alone could still read true on
// a closed screen.
bool LevelCompleteUIController::IsX3Offered() const { return IsOpen() && x3Button && x3Button->ActiveSelf(); }

void LevelCompleteUIController::GetX3Button() {
    if (!IsX3Offered()) return;
    const engine::Ref<LevelCompleteUIController> self(this);
    // The advert may end after the player has left the screen, so the offer is checked again.
    // CreditX3 withdraws the offer, so a repeated callback credits nothing more.
    auto paid = [self](bool finished) {
        if (finished && self && self->IsX3Offered()) self.Get()->CreditX3();
    };
    if (x3Advert)
        x3Advert->Show(paid);
    else
        Zandrel::AdsManager::ShowRewardBasedVideo(Zandrel::AdvertisingModules::Dummy, paid);
}

// With 12 coins collected and a balance of 100, the collected count becomes 0, the balance 136 and
// the label counts from 12 to 36. The count is read before it is cleared, since the payment is
// worked out from it.
void LevelCompleteUIController::CreditX3() {
    const int coins = GameController::CoinsCollected();
    // Saved at once, so a quit now keeps them; the level's end credits none again.
    GameController::SetCoinsCollected(0);
    GameController::AddCoins(3 * coins);
    reward = 3 * coins;
    x3Button->SetActive(false);
    // The screen's amount and the HUD's balance count up together, the coins flying from one to the other.
    if (coinsAmountText) Zandrel::ShowCount(coinsAmountText, reward, false, COUNT_UP_TIME);
    GameUIController* hud = UIController::GameUIController();
    // Without a HUD there is nothing to animate; the coins are already credited by now.
    if (!hud) return;
    // Has to follow AddCoins, as it reads the new balance. Both counts take COUNT_UP_TIME, so they
    // end together.
    hud->CountCoinsUp(COUNT_UP_TIME);
    if (coinsAmountText && hud->coinsText)
        Zandrel::FlyCoins(object().scene(), engine::RectTransform::Of(coinsAmountText->object()),
                          engine::RectTransform::Of(hud->coinsText->object()), Zandrel::CoinFlight{}, nullptr, nullptr);
}

std::string LevelCompleteUIController::CoinsAmountValue() const {
    return coinsAmountText && amountShown ? Zandrel::CountedText(coinsAmountText) : std::string();
}
