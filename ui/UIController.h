#pragma once
// The hub through which game flow and the board reach the HUD and the
// level-complete screen; callers never hold the widgets. The game raises
// its events (GameEvents) and the hub, subscribed while it is awake, turns
// them into these operations. Every operation does nothing while the scene
// has no hub or the screen is not set.

#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

class GameUIController;
class LevelCompleteUIController;

class UIController : public engine::SceneSingleton<UIController> {
public:
    // Set on the scene object before the scene wakes.
    ::GameUIController* gameUIController = nullptr;
    ::LevelCompleteUIController* levelCompleteUIController = nullptr;

    static ::GameUIController* GameUIController();
    static ::LevelCompleteUIController* LevelCompleteUIController();
    // The replay and skip pair has been shown since the level started.
    static bool IsReplayAndSkipButtonShown() { return instance && instance->isReplayAndSkipButtonShown; }

    // `levelNumber` is the number the player sees (stored level index + 1).
    static void Init(int levelNumber);
    // `persentage` is painted floor cells / floor cells, 0..1.
    static void SetLevelProgresstion(float persentage);
    static void SetKeys();
    static void ShowReplayAndSkipButtons();
    static void HideReplayAndSkipButton();
    // The coin amount is not shown anywhere. A level the ball finishes while
    // the player has a screen open over the game (the store or the settings
    // window, opened during the last roll) opens its screen once that one
    // has closed: drawn beneath it, it would take every press unseen.
    static void OpenLevelComplete(int coinsAmount, bool watchedAds);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A new level starts with the pair hidden, however it was reached (the
    // developer panel's level buttons skip the level-complete screen).
    static void OnLevelStarted(int levelNumber);
    // The first roll of a level shows the pair.
    static void OnMove();
    static void DismissStartOverlay();
    static void ShowLevelComplete(bool watchedAds);

    // Since the level started; each scene's hub starts with the pair hidden.
    bool isReplayAndSkipButtonShown = false;
    bool levelCompleteWaits = false;
    engine::Subscriptions subscriptions;
};
