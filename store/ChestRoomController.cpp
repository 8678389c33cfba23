/*
 * Runs a chest room visit from opening to close. OpenChestRoom resets the shared visit state and
 * shows the canvas; each chest tap then comes in through OnChestClick, which spends a key, picks
 * the reward, tells the chest what to show and pays the player. Once keysLeft reaches zero,
 * control goes either to the extra-keys offer or to a delayed close. The static entry points and
 * the tween callbacks reach the room through instance and test it first, because the room may be
 * gone when they run. SetKeysLeft mirrors the key count into the preferences, where Awake looks
 * for keys left by an earlier run.
 */
#include "store/ChestRoomController.h"

#include "engine/ui/RectTransform.h"
#include "framework/ads/RewardedAdButton.h"
#include "framework/motion/CountUp.h"
#include "framework/motion/Motion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveTransaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/access/Accessibility.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/ClickSound.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/ScreenRatio.h"
#include "game/GameController.h"
#include "store/ApplyProduct.h"
#include "store/BannerRule.h"
#include "store/ChestUIBehaviour.h"
#include "store/StoreController.h"

namespace Zandrel::UI {

void ChestRoomController::Awake() {
    // Runs each time a room wakes; the condition is still added only once.
    KeepBannerOffStoreScreens();
    canvasObject->SetActive(false);
    // True when the guarantee is switched off or its saved flag is set; OnChestClick then decides
    // the main prize by chance instead of by the last key.
    wasLaunched = !firstLaunchMainPrizeWinGuarantee || engine::Prefs::GetInt(WAS_CHEST_ROOM_LAUNCHED, 0) != 0;
    // An earlier run left the room with keys unspent: they are the player's again.
    if (const int left = engine::Prefs::GetInt(KEYS_LEFT_IN_ROOM, 0); left > 0) {
        GameController::AddKeys(left);
        engine::Log::Info("[Chest Room] A visit ended with " + std::to_string(left) +
                          " keys unspent; they are held again.");
    }
    // Removed once the keys are credited, or the next start would hand them out again.
    if (engine::Prefs::HasKey(KEYS_LEFT_IN_ROOM)) engine::Prefs::DeleteKey(KEYS_LEFT_IN_ROOM);
    SetupUIForScreenRatio(canvasScaler);
}

void ChestRoomController::OnDestroy() {
    // The pulse restarts itself from its own callbacks, so it has to be stopped here along with
    // the pending close.
    KillTween(keyScaleAnimTween);
    KillTween(delayedCloseTween);
}

bool ChestRoomController::OnBack() {
    // With the room closed the back action is left for other screens to take.
    if (!IsChestRoomOpened()) return false;
    if (closeChestRoomButton->IsInteractable()) CloseChestRoom();
    return true;
}

bool ChestRoomController::IsChestRoomOpened() {
    return instance && instance->canvasObject && instance->canvasObject->ActiveSelf();
}

bool ChestRoomController::IsExtraKeysOfferShown() {
    return instance && instance->extraKeysPanelObject->ActiveSelf();
}

int ChestRoomController::KeysDrawnLit() {
    if (!instance) return 0;
    int lit = 0;
    // Picture and colour must both match, so each key adds 0 or 1. After the first tap of a visit
    // the right key has its spent look and the result is 2, provided the two looks differ.
    for (const engine::Image* key : {instance->leftKeyImage, instance->middleKeyImage, instance->rightKeyImage})
        lit += key->Sprite() == instance->keySprite && key->Color() == instance->keyColor;
    return lit;
}

// Clears the handle as well, so it can be called whether or not a tween was ever started.
void ChestRoomController::KillTween(TweenCasePtr& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

void ChestRoomController::ShowCoins(bool atOnce) { ShowCount(coinsText, coinsAmount, atOnce); }

void ChestRoomController::FlyCoinsFrom(ChestUIBehaviour& chest) {
    // Out of the chest once its reward has sprung out, to the balance, which
    // counts them in from the first one's landing to the last's.
    if (!coinsText) return;
    CoinFlight flight;
    flight.coins = 5;
    flight.delay = ChestUIBehaviour::OPENING_TIME * 0.6f;
    // The balance on screen must not move before the first coin arrives, so the count starts at
    // delay plus one coin's flight time and runs for the rest of the flight and 0.1 s more.
    // coinsAmount must already include the reward when this is called, since it is the number
    // counted up to.
    FlyCoins(object().scene(), engine::RectTransform::Of(chest.object()), engine::RectTransform::Of(coinsText->object()),
             flight, nullptr, nullptr);
    const float firstLands = flight.delay + flight.seconds;
    ShowCount(coinsText, coinsAmount, false, flight.Duration() - firstLands + 0.1f, firstLands);
}

// Every field of the visit is set again here, because the same room object serves one visit after
// another.
void ChestRoomController::OpenChestRoom(int currentCoinsAmount, StoreProduct* prize) {
    ChestRoomController* room = instance;
    if (!room) return;
    room->mainPrize = prize;
    room->extraKeysUsed = false;
    room->isTopPrizeOwned = false;
    room->coinsAmount = currentCoinsAmount;
    // A pulse left from the last visit would otherwise go on after its handle is overwritten
    // below, out of KillTween's reach.
    KillTween(room->keyScaleAnimTween);
    KillTween(room->delayedCloseTween);
    room->mainPrizeCoins->SetActive(!prize);
    room->mainPrizeImage->object().SetActive(prize != nullptr);
    if (prize) room->mainPrizeImage->SetTexture(prize->UnlockedIcon());
    room->ShowCoins(CountUp::AtOnce);
    // Chests opened in the last visit are closed again and can be tapped.
    for (ChestUIBehaviour* chest : room->chestsBehavioursArray) chest->Reset();
    for (engine::Image* key : {room->leftKeyImage, room->middleKeyImage, room->rightKeyImage}) {
        key->SetSprite(room->keySprite);
        key->SetColor(room->keyColor);
        key->transform().SetLocalScale({1, 1, 1});
    }
    // From here the saved count is 3, so a run that ends before the first tap gives all three keys
    // back at the next start.
    room->SetKeysLeft(3);
    room->RunKeyScaleAnimation(room->GetActiveKeyImage());

    room->canvasObject->SetActive(true);
    room->RaiseScreen();
    if (AdsManager::IsForcedAdEnabled(true)) AdsManager::HideBanner();
    room->keysContainerObject->SetActive(true);
    // The groups may still hold the alpha of the last visit, so they are set to 0 before fading
    // in.
    room->keysPanelGroup->SetAlpha(0);
    DOFade(*room->keysPanelGroup, 1, FADE_TIME);
    room->extraKeysPanelObject->SetActive(false);
    room->extraKeysPanelGroup->SetAlpha(0);
    room->contentGroup->SetAlpha(0);
    DOFade(*room->contentGroup, 1, FADE_TIME);
}

// Keys go right to left: 3 left means the right key, 2 the middle, and anything else the left.
// Call it before lowering keysLeft to get the key being spent, and after to get the next one.
engine::Image* ChestRoomController::GetActiveKeyImage() const {
    if (keysLeft == 3) return rightKeyImage;
    if (keysLeft == 2) return middleKeyImage;
    return leftKeyImage;
}

void ChestRoomController::RunKeyScaleAnimation(engine::Image* image) {
    // The next key to spend pulses, unless the player asked for less motion.
    if (Accessibility::ReducedMotion()) return;
    keyScaleAnimTween = DOScale(image->transform(), maxKeyScale, keyScaleTime)
                            ->SetEasing(Ease::Type::SineIn)
                            ->OnComplete([image] {
                                if (!instance) return;
                                // The shrinking half takes over the same handle, so KillTween
                                // stops the pulse in whichever half it is.
                                instance->keyScaleAnimTween = DOScale(image->transform(), 1.0f, instance->keyScaleTime)
                                                                  ->SetEasing(Ease::Type::SineOut)
                                                                  ->OnComplete([image] {
                                                                      if (instance) instance->RunKeyScaleAnimation(image);
                                                                  });
                            });
}

void ChestRoomController::OnChestClick(ChestUIBehaviour* chestRef) {
    ChestRoomController* room = instance;
    // With no keys left a tap does nothing, which covers the time the offer is up and the wait
    // before the room closes.
    if (!room || !chestRef || room->keysLeft == 0) return;
    KillTween(room->keyScaleAnimTween);
    engine::Image* key = room->GetActiveKeyImage();
    key->SetSprite(room->keyUncollectedSprite);
    key->SetColor(room->keyUncollectedColor);
    // The pulse may have been cut off while the key was enlarged, so its size is put back.
    key->transform().SetLocalScale({1, 1, 1});

    StoreProduct* mainPrize = room->mainPrize;
    // Read before the key is spent: on a guaranteed first visit the prize falls on the tap made
    // with keysLeft at 1, the third of three. On later visits each tap draws against
    // mainPrizeChance. Once the prize is out, isTopPrizeOwned rules out a second one, even with
    // extra keys.
    const bool mainPrizeHere = !room->isTopPrizeOwned && (!room->wasLaunched ? room->keysLeft == 1
                                                                              : engine::Random::Value() < room->mainPrizeChance);
    // Spent before the chest's prize is saved, so they land in one write.
    room->SetKeysLeft(room->keysLeft - 1);
    if (mainPrizeHere) {
        // The prize and the flag that ends the first-visit guarantee land together.
        engine::SaveTransaction prize;
        room->isTopPrizeOwned = true;
        if (mainPrize) {
            chestRef->OpenItemReward(room->mainPrizeImage->Texture());
            StoreController::UnlockProduct(mainPrize);
            StoreController::TryToSelectProduct(mainPrize);
            ApplyProduct(*mainPrize);
        } else {
            chestRef->OpenCoinReward(MAIN_PRIZE_COINS);
            // Added before the coins fly, because the balance counts up to this value: 20 held
            // becomes 1020.
            room->coinsAmount += MAIN_PRIZE_COINS;
            GameController::AddCoins(MAIN_PRIZE_COINS);
            room->FlyCoinsFrom(*chestRef);
        }
        // A product the store cannot save is not kept: the guarantee is not spent on it either.
        if (!mainPrize || StoreController::CanSave()) {
            engine::Prefs::SetInt(WAS_CHEST_ROOM_LAUNCHED, 1);
            engine::Prefs::Save();
        } else {
            engine::Log::Warning({"[Chest Room] ", StoreController::SAVE_FILE_NAME,
                                  " cannot be saved; the prize lasts for this run only and the first-visit "
                                  "guarantee stays."});
        }
        // Set even when the flag could not be saved, so later visits in this run go by chance
        // while the next run still has the guarantee.
        room->wasLaunched = true;
    } else {
        const auto& rewards = room->coinsRewardsList;
        if (rewards.empty()) {
            engine::Log::Error("[Chest Room] coinsRewardsList is empty; the chest holds no coins.");
            chestRef->OpenCoinReward(0);
        } else {
            // Each entry of the list is one possible reward, so an amount listed twice has two
            // places in the draw.
            const int amount = rewards[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rewards.size())))];
            chestRef->OpenCoinReward(amount);
            room->coinsAmount += amount;
            GameController::AddCoins(amount);
            room->FlyCoinsFrom(*chestRef);
        }
    }

    // The first two taps move the pulse to the next key. The third brings up the offer, and if
    // three extra keys are taken, the sixth starts the delayed close.
    if (room->keysLeft > 0) {
        room->RunKeyScaleAnimation(room->GetActiveKeyImage());
    } else if (room->extraKeysUsed) {
        KillTween(room->delayedCloseTween);
        room->delayedCloseTween = Tween::DelayedCall(CLOSE_DELAY, [] {
            if (instance) CloseChestRoom();
        });
    } else {
        room->ShowExtraKeysButton();
    }
}

void ChestRoomController::ShowExtraKeysButton() {
    // The steps are chained so that the keys are gone before the offer appears, and the close
    // button works only once the offer has fully faded in, about 1 s after the last tap.
    DOFade(*keysPanelGroup, 0, FADE_TIME)->OnComplete([] {
        if (!instance) return;
        instance->keysContainerObject->SetActive(false);
        instance->extraKeysPanelObject->SetActive(true);
        DOFade(*instance->extraKeysPanelGroup, 1, FADE_TIME)->OnComplete([] {
            if (instance) instance->closeChestRoomButton->SetInteractable(true);
        });
    });
}

void ChestRoomController::GetExtraKeysButton() {
    PlayClickSound();
    // Captures nothing and goes through instance, since the advert may end after the room has been
    // destroyed.
    auto paid = [](bool hasReward) {
        if (!instance) return;
        // Set before the reward is checked. Without a reward the offer stays up, with the close
        // button as it was.
        instance->extraKeysUsed = true;
        if (!hasReward) return;
        // The keys are added before the panels fade, so CloseChestRoom refuses at once, although
        // the button itself is disabled only after both fades.
        instance->AddExtraKeys(instance->extraKeysAmount);
        DOFade(*instance->extraKeysPanelGroup, 0, FADE_TIME)->OnComplete([] {
            if (!instance) return;
            instance->keysContainerObject->SetActive(true);
            instance->extraKeysPanelObject->SetActive(false);
            DOFade(*instance->keysPanelGroup, 1, FADE_TIME)->OnComplete([] {
                if (instance) instance->closeChestRoomButton->SetInteractable(false);
            });
        });
    };
    // Both ways report to the same callback; the direct call is for a room with no advert button
    // assigned.
    if (extraKeysAdvert)
        extraKeysAdvert->Show(paid);
    else
        AdsManager::ShowRewardBasedVideo(paid);
}

void ChestRoomController::AddExtraKeys(int amount) {
    if (amount < 1) return;
    // There are only three key pictures, so an authored amount of 5 still gives 3 keys.
    SetKeysLeft(std::clamp(keysLeft + amount, 0, 3));
    RunKeyScaleAnimation(GetActiveKeyImage());
    // Refilled keys are drawn as keys to spend, picture and colour alike.
    auto refill = [this](engine::Image* key) {
        key->SetSprite(keySprite);
        key->SetColor(keyColor);
    };
    // Filled from the left to match the spending order: one extra key makes keysLeft 1, whose
    // active picture is the left one.
    refill(leftKeyImage);
    if (amount >= 2) refill(middleKeyImage);
    if (amount >= 3) refill(rightKeyImage);
}

// Saved with the frame's settings, in the same write as the coins the chest gave.
void ChestRoomController::SetKeysLeft(int keys) {
    keysLeft = keys;
    // Zero is stored as a missing entry, so a visit with all its keys spent leaves nothing for
    // Awake to give back.
    if (keys > 0) engine::Prefs::SetInt(KEYS_LEFT_IN_ROOM, keys);
    else if (engine::Prefs::HasKey(KEYS_LEFT_IN_ROOM)) engine::Prefs::DeleteKey(KEYS_LEFT_IN_ROOM);
}

void ChestRoomController::CloseChestRoom() {
    ChestRoomController* room = instance;
    // Keys still held block every way of closing, so a visit cannot drop them.
    if (!room || room->keysLeft > 0) return;
    KillTween(room->keyScaleAnimTween);
    // Leaving by the button may come before the delayed close fires, and that close must not reach
    // a later visit.
    KillTween(room->delayedCloseTween);
    // Hidden before the banner is asked for, because the banner condition reads this canvas
    // through IsChestRoomOpened.
    room->canvasObject->SetActive(false);
    if (AdsManager::IsForcedAdEnabled(true)) AdsManager::ShowBanner();
}

}  // namespace Zandrel::UI
