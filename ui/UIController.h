#pragma once
// The hub through which game logic reaches the HUD and the level-complete
// screen. Minimal form, to be filled in with the HUD: it keeps what the
// screens would show (level number, replay/skip pair, the level-complete
// screen and how it was reached) without any widgets.

#include "engine/core/Component.h"

class UIController : public engine::Component {
public:
    static UIController* instance;

    static bool IsReplayAndSkipButtonShown() { return isReplayAndSkipButtonShown; }

    static void Init(int levelNumber);
    static void SetKeys();
    // The HUD progress bar, 0..1: painted floor cells over all of them.
    static void SetLevelProgresstion(float persentage) { levelProgression = persentage; }
    static void ShowReplayAndSkipButtons();
    static void HideReplayAndSkipButton();
    static void OpenLevelComplete(int coinsAmount, bool watchedAds);

    // What the minimal screens show.
    static int LevelNumber() { return levelNumber; }
    static float LevelProgression() { return levelProgression; }
    static bool IsLevelCompleteShown() { return isLevelCompleteShown; }
    static bool LevelCompleteWatchedAds() { return levelCompleteWatchedAds; }

    void Awake() override;
    void OnDestroy() override;

private:
    static bool isReplayAndSkipButtonShown;
    static int levelNumber;
    inline static float levelProgression = 0;
    static bool isLevelCompleteShown;
    static bool levelCompleteWatchedAds;
};
