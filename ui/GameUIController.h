#pragma once
// The HUD: level numbers and progress bar, the level caption, key icons,
// the start overlay and tutorial hint, the store ("balls") button, the
// replay and skip buttons and the developer panel. The button handlers are
// bound to the HUD's buttons in the authored scene.
//
// Replay and skip have three positions (hidden, shown small, open full).
// The first press opens a button, the second acts; 5 s after opening it
// falls back to small. Every change first kills the button's running
// animation group, so a stale callback never acts after a newer change.
// The tween runner outlives the scene: every callback holds a handle to the
// HUD and does nothing once the HUD is gone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/BackHandler.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"

namespace engine {
class Button;
class CanvasGroup;
class CanvasScaler;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class SettingsUIController;
namespace Zandrel {
class RewardedAdButton;
}

class GameUIController : public engine::Component, public engine::BackHandler {
public:
    // Anchored x of the replay/skip images, and of the store button. Hidden,
    // a tab (250 units wide, taking presses 14 units to its left) is wholly
    // past the screen's edge.
    static constexpr float HIDDEN_X = 264;
    static constexpr float SHOWN_X = 120;
    static constexpr float OPEN_X = 0;
    static constexpr float SKIP_Y = 250;
    static constexpr float REPLAY_Y = 450;
    static constexpr float BALLS_SHOWN_X = 0;
    static constexpr float BALLS_HIDDEN_X = 280;
    static constexpr float BALLS_Y = 450;
    static constexpr float MOVE_TIME = 0.4f;
    static constexpr float COLLAPSE_DELAY = 5;
    static constexpr float MAIN_MENU_FADE_TIME = 0.5f;

    // What a replay or skip button is doing, for scripts and tests.
    enum class ButtonState { Hidden, Shown, Opening, Open };

    // Authored references.
    engine::CanvasScaler* canvasScalerRef = nullptr;
    engine::Text* currentLevelText = nullptr;
    engine::Text* nextLevelText = nullptr;
    engine::Image* levelProgressionFill = nullptr;
    engine::Text* levelNumber = nullptr;
    engine::Button* skipButton = nullptr;
    engine::CanvasGroup* skipButtonFullInfo = nullptr;
    engine::Image* skipButtonSmallInfo = nullptr;
    Zandrel::RewardedAdButton* skipAdvert = nullptr;  // on skipButton: its advert, or a word that none is ready
    engine::Button* replayButton = nullptr;
    engine::CanvasGroup* replayButtonFullInfo = nullptr;
    engine::Image* replayButtonSmallInfo = nullptr;
    engine::Button* ballsButton = nullptr;
    engine::Button* mainMenuButton = nullptr;
    engine::CanvasGroup* mainMenuGroup = nullptr;
    engine::CanvasGroup* tutorialGroup = nullptr;
    std::vector<engine::Image*> keys;
    // The rest of each key icon's picture, tinted with its icon.
    std::vector<std::vector<engine::Image*>> keyParts;
    std::string activeKeySprite, disabledKeySprite;
    engine::ColorRGBA activeKeyColor = engine::ColorRGBA::White();
    engine::ColorRGBA disabledKeyColor = engine::ColorRGBA::White();
    engine::SceneObject* devPanel = nullptr;
    // The coin balance (the stored coins; a level's coins count once credited).
    engine::Text* coinsText = nullptr;
    // Opened by the back action on the bare board.
    SettingsUIController* settingsWindow = nullptr;

    // Running animation groups.
    Zandrel::TweenCaseCollectionPtr replayCases;
    Zandrel::TweenCaseCollectionPtr skipCases;
    Zandrel::TweenCasePtr ballsCase;
    Zandrel::TweenCasePtr tutorialCase;
    bool isReplayOpened = false;
    bool isSkipButtonOpened = false;

    void Awake() override;
    void Update() override;
    // Under every other screen: the back action opens the settings window.
    bool OnBack() override;

    void Init(int currentLevelNumber);
    // The balance shows `coins` (a count-up on its way to the stored coins)
    // until the stored coins change again.
    // The balance counts up to the stored count over `seconds` (with an amount counted elsewhere).
    void CountCoinsUp(float seconds);
    void SetKeys();
    void SetLevelProgression(float persentage);
    void SetupUIForScreenRatio();

    // Button handlers.
    void SkipButton();
    void ReplayButton();
    void OpenStoreButton();
    void MainMenuClick();
    // The first roll of a run takes the start overlay away as its tap does,
    // without the tutorial hint: the player has found out how to play.
    void DismissStartOverlay();
    bool IsStartOverlayShown() const;

    void ShowSkipButton();
    void HideSkipButton();
    void ShowReplayButton();
    void HideReplayButton();
    void ShowBallsButton();
    void HideBallsButton();

    // Developer panel.
    void FirstLevelDevButton();
    void PrevLevelDevButton();
    void NextLevelDevButton();
    void ColorDevButton();
    void HideDevButton();
    // The chest room's and the background waves' own developer commands.
    void ChestRoomDevButton();
    void WavesFullDevButton();
    void WavesHalfDevButton();
    void WavesEmptyDevButton();

    ButtonState SkipButtonState() const { return isSkipButtonOpened ? ButtonState::Open : skipState; }
    ButtonState ReplayButtonState() const { return isReplayOpened ? ButtonState::Open : replayState; }
    bool IsBallsButtonShown() const { return isBallsButtonShown; }

private:
    // One of the two two-press buttons with its parts.
    struct PressButton {
        engine::Button* button;
        engine::CanvasGroup* fullInfo;
        engine::Image* smallInfo;
        Zandrel::TweenCaseCollectionPtr& cases;
        bool& isOpened;
        ButtonState& state;
        float y;
    };
    PressButton Skip();
    PressButton Replay();

    // Slides to x = 0 with the full caption; open once the caption is in.
    // `collapse` runs 5 s later unless the button changes first.
    void Open(PressButton b, void (GameUIController::*collapse)());
    // Slides to `x` with the small caption.
    void Place(PressButton b, float x, ButtonState state);
    void MoveBallsButton(float x);
    static void PlayClickSound();

    ButtonState skipState = ButtonState::Hidden;
    ButtonState replayState = ButtonState::Hidden;
    bool isBallsButtonShown = true;
    int coinsShown = -1;
};
