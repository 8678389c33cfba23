/*
 * Passes game events on to the HUD and the level-complete screen. Awake subscribes static
 * handlers, which reach the live hub through instance, and OnDestroy drops the subscriptions. Two
 * flags carry state between events: one records that the replay and skip pair is shown, the other
 * that a finished level's screen is held back. Update polls for the moment that screen can open.
 */
#include "ui/UIController.h"

#include "engine/ui/ScreenLayer.h"
#include "game/GameEvents.h"
#include "ui/GameAudioController.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"

::GameUIController* UIController::GameUIController() {
    return instance ? instance->gameUIController : nullptr;
}

::LevelCompleteUIController* UIController::LevelCompleteUIController() {
    return instance ? instance->levelCompleteUIController : nullptr;
}

void UIController::Init(int levelNumber) {
    if (auto* hud = GameUIController()) hud->Init(levelNumber);
}

void UIController::SetLevelProgresstion(float persentage) {
    if (auto* hud = GameUIController()) hud->SetLevelProgression(persentage);
}

void UIController::SetKeys() {
    if (auto* hud = GameUIController()) hud->SetKeys();
}

void UIController::ShowReplayAndSkipButtons() {
    if (auto* hud = GameUIController()) {
        hud->ShowReplayButton();
        hud->ShowSkipButton();
    }
    // Set even when no HUD is assigned; OnMove then skips this call until something hides the pair
    // again.
    if (instance) instance->isReplayAndSkipButtonShown = true;
}

void UIController::HideReplayAndSkipButton() {
    if (auto* hud = GameUIController()) {
        hud->HideReplayButton();
        hud->HideSkipButton();
    }
    if (instance) instance->isReplayAndSkipButtonShown = false;
}

void UIController::OpenLevelComplete(int /*coinsAmount*/, bool watchedAds) {
    // Runs before the wait check, so the pair is gone even while the screen is held back.
    HideReplayAndSkipButton();
    // A skip's advert is the screen on top, closing as it pays.
    if (!watchedAds && instance && engine::ModalScreenOpen(instance->scene())) {
        // Only a finish without an advert can wait, so Update can later pass false for watchedAds
        // without storing it.
        instance->levelCompleteWaits = true;
        return;
    }
    ShowLevelComplete(watchedAds);
}

void UIController::ShowLevelComplete(bool watchedAds) {
    GameAudioController::Vibrate();
    if (auto* screen = LevelCompleteUIController()) screen->Show(watchedAds);
}

void UIController::Update() {
    // Checked on each update while waiting; the flag is cleared before showing, so one finish
    // opens the screen once.
    if (!levelCompleteWaits || engine::ModalScreenOpen(scene())) return;
    levelCompleteWaits = false;
    ShowLevelComplete(false);
}

void UIController::OnLevelStarted(int levelNumber) {
    // A level started while the screen still waits cancels it, or Update would later open it over
    // the new board.
    if (instance) instance->levelCompleteWaits = false;
    if (IsReplayAndSkipButtonShown()) HideReplayAndSkipButton();
    Init(levelNumber);
}

void UIController::OnMove() {
    DismissStartOverlay();
    if (!IsReplayAndSkipButtonShown()) ShowReplayAndSkipButtons();
}

// A swipe into a wall tells the player no less than a roll that the game is on.
void UIController::DismissStartOverlay() {
    if (auto* hud = GameUIController()) hud->DismissStartOverlay();
}

void UIController::Awake() {
    GameEvents::Listen(subscriptions, &GameEvents::onLevelStarted, &OnLevelStarted);
    GameEvents::Listen(subscriptions, &GameEvents::onProgressChanged, &SetLevelProgresstion);
    GameEvents::Listen(subscriptions, &GameEvents::onKeysChanged, &SetKeys);
    GameEvents::Listen(subscriptions, &GameEvents::onMove, &OnMove);
    GameEvents::Listen(subscriptions, &GameEvents::onSwipeMade, &DismissStartOverlay);
    GameEvents::Listen(subscriptions, &GameEvents::onLevelReplayed, &HideReplayAndSkipButton);
    GameEvents::Listen(subscriptions, &GameEvents::onLevelFinished, &OpenLevelComplete);
}

void UIController::OnDestroy() {
    subscriptions.Clear();
}
