#include "ui/UIController.h"

#include "ui/GameAudioController.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"

UIController* UIController::instance = nullptr;
bool UIController::isReplayAndSkipButtonShown = false;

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
    isReplayAndSkipButtonShown = true;
}

void UIController::HideReplayAndSkipButton() {
    if (auto* hud = GameUIController()) {
        hud->HideReplayButton();
        hud->HideSkipButton();
    }
    isReplayAndSkipButtonShown = false;
}

void UIController::OpenLevelComplete(int /*coinsAmount*/, bool watchedAds) {
    HideReplayAndSkipButton();
    GameAudioController::Vibrate();
    if (auto* screen = LevelCompleteUIController()) screen->Show(watchedAds);
}

void UIController::Awake() {
    instance = this;
    isReplayAndSkipButtonShown = false;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
