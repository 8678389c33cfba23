#include "ui/UIController.h"

UIController* UIController::instance = nullptr;
bool UIController::isReplayAndSkipButtonShown = false;
int UIController::levelNumber = 0;
bool UIController::isLevelCompleteShown = false;
bool UIController::levelCompleteWatchedAds = false;

void UIController::Init(int number) {
    levelNumber = number;
    levelProgression = 0;
    isLevelCompleteShown = false;
}

void UIController::SetKeys() {}

void UIController::ShowReplayAndSkipButtons() {
    isReplayAndSkipButtonShown = true;
}

void UIController::HideReplayAndSkipButton() {
    isReplayAndSkipButtonShown = false;
}

void UIController::OpenLevelComplete(int /*coinsAmount*/, bool watchedAds) {
    HideReplayAndSkipButton();
    isLevelCompleteShown = true;
    levelCompleteWatchedAds = watchedAds;
}

void UIController::Awake() {
    instance = this;
    isReplayAndSkipButtonShown = false;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
