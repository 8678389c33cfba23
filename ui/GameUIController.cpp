/*
 * Moves the HUD's parts with tweens and keeps what it shows in step with GameController. The coin
 * balance is polled in Update, while level numbers, key icons and progress change when their
 * setters are called. Skip and replay share one mechanism: Skip() or Replay() bundles a button's
 * parts, Open slides it out and schedules its collapse, and Place brings it to a resting position.
 * The replay tab and the store button trade places, so showing or hiding the first moves the
 * second. Handles to running tweens are kept in members, so that a newer move can kill an older
 * one.
 */
#include "ui/GameUIController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/RewardedAdButton.h"
#include "framework/audio/ClickSound.h"
#include "framework/motion/CountUp.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/ScreenRatio.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "ui/SettingsUIController.h"

using Zandrel::Tween;

namespace {

engine::RectTransform& RectOf(engine::Button* button) { return engine::RectTransform::Of(button->object()); }

void SetAlpha(engine::Image& image, float alpha) {
    engine::ColorRGBA color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void GameUIController::Awake() {
    SetupUIForScreenRatio();
    isReplayOpened = false;
    isSkipButtonOpened = false;
}

// Compares the stored balance with the last one handed to the label and starts a count only on a
// change. With coinsShown at -1, a balance of 40 appears at once; a later 52 is counted up to.
void GameUIController::Update() {
    if (!coinsText) return;
    const int coins = GameController::CoinsCount();
    if (coins == coinsShown) return;
    // The balance counts up to what was credited (at once the first time).
    Zandrel::ShowCount(coinsText, coins, coinsShown < 0);
    coinsShown = coins;
}

// Recording the new balance in coinsShown keeps the next Update from starting a count of its own
// at the default pace. The coins must already be credited when this is called, as the target is
// read from the store here.
void GameUIController::CountCoinsUp(float seconds) {
    if (!coinsText) return;
    coinsShown = GameController::CoinsCount();
    Zandrel::ShowCount(coinsText, coinsShown, false, seconds);
}

// Returns true even when no window was opened, be it absent or with its canvas still enabled.
bool GameUIController::OnBack() {
    // A window still sliding away is left to finish.
    if (settingsWindow && !settingsWindow->canvas->Enabled()) settingsWindow->OpenWindow();
    return true;
}

void GameUIController::SetupUIForScreenRatio() { Zandrel::SetupUIForScreenRatio(canvasScalerRef); }

// The number is shown as passed, so the caller supplies it as the player reads it: 7 gives 7 and 8
// at the ends of the bar and 7 in the caption.
void GameUIController::Init(int currentLevelNumber) {
    currentLevelText->SetText(std::to_string(currentLevelNumber));
    nextLevelText->SetText(std::to_string(currentLevelNumber + 1));
    levelProgressionFill->SetFillAmount(0);
    levelNumber->SetMessage("level", {std::to_string(currentLevelNumber)});
}

void GameUIController::SetKeys() {
    const int held = GameController::KeysHeld();
    for (size_t i = 0; i < keys.size(); ++i) {
        // With 2 keys held, icons 0 and 1 are lit and icon 2 is dim; holding more keys than there
        // are icons lights them all. The comparison is signed, so a negative count would light
        // none.
        const bool lit = static_cast<int>(i) < held;
        keys[i]->SetSprite(lit ? activeKeySprite : disabledKeySprite);
        keys[i]->SetColor(lit ? activeKeyColor : disabledKeyColor);
        // keyParts may be shorter than keys; an icon without an entry has just its own image
        // tinted.
        if (i < keyParts.size())
            for (engine::Image* part : keyParts[i]) part->SetColor(lit ? activeKeyColor : disabledKeyColor);
    }
}

void GameUIController::SetLevelProgression(float persentage) { levelProgressionFill->SetFillAmount(persentage); }

// The group, the opened flag and the state are references to the HUD's own members, so Open and
// Place change the HUD although they take the bundle by value.
GameUIController::PressButton GameUIController::Skip() {
    return {skipButton, skipButtonFullInfo, skipButtonSmallInfo, skipCases, isSkipButtonOpened, skipState, SKIP_Y};
}

GameUIController::PressButton GameUIController::Replay() {
    return {replayButton, replayButtonFullInfo, replayButtonSmallInfo, replayCases, isReplayOpened, replayState,
            REPLAY_Y};
}

// Tweens started between the Begin and End calls belong to one group, the delayed collapse
// included, so killing b.cases cancels the slide, the fade and the collapse together. The old
// group has to be killed before b.cases is overwritten, or its handle would be lost.
void GameUIController::Open(PressButton b, void (GameUIController::*collapse)()) {
    Zandrel::KillIfRunning(b.cases);
    const engine::Ref<GameUIController> self(this);
    // Points at the HUD's member, not into the local bundle, so it stays valid after this method
    // returns for as long as `self` does.
    bool* isOpened = &b.isOpened;
    b.cases = Tween::BeginTweenCaseCollection();
    Zandrel::DOAnchoredPosition(RectOf(b.button), {OPEN_X, b.y, 0}, MOVE_TIME);
    Zandrel::DOFade(*b.fullInfo, 1, MOVE_TIME)->OnComplete([self, isOpened] {
        if (self) *isOpened = true;
    });
    b.smallInfo->object().SetActive(false);
    // Counted from the press, not from the end of the slide: the caption is in after 0.4 s and the
    // collapse follows at 5 s. Another press while still opening kills this call and starts the 5
    // s again.
    Tween::DelayedCall(COLLAPSE_DELAY, [self, collapse] {
        if (self) (self.Get()->*collapse)();
    });
    Tween::EndTweenCaseCollection();
    b.state = ButtonState::Opening;
}

// Used both for collapsing an open button and for showing or hiding it from outside. The small
// caption restarts from transparent each time, even if it was already visible.
void GameUIController::Place(PressButton b, float x, ButtonState state) {
    Zandrel::KillIfRunning(b.cases);
    b.cases = Tween::BeginTweenCaseCollection();
    Zandrel::DOAnchoredPosition(RectOf(b.button), {x, b.y, 0}, MOVE_TIME);
    Zandrel::DOFade(*b.fullInfo, 0, MOVE_TIME);
    b.smallInfo->object().SetActive(true);
    SetAlpha(*b.smallInfo, 0);
    Zandrel::DOFade(*b.smallInfo, 1, MOVE_TIME);
    Tween::EndTweenCaseCollection();
    // Cleared at once, not when the slide ends, so a press during the slide opens the button again
    // and does not act.
    b.isOpened = false;
    b.state = state;
}

void GameUIController::SkipButton() {
    // The flag is set when the full caption has faded in. A second press within those 0.4 s
    // therefore goes to Open again and starts no advert.
    if (isSkipButtonOpened) {
        const engine::Ref<GameUIController> self(this);
        // A finished advert completes the level even if this HUD is gone by then; an unfinished
        // one needs the HUD, to bring the tab back to small.
        auto paid = [self](bool finished) {
            if (finished)
                GameController::FinishLevel(true);
            else if (self)
                self->ShowSkipButton();
        };
        // With none ready the tab stays open beside the word that says so.
        if (skipAdvert)
            skipAdvert->Show(paid);
        else
            Zandrel::AdsManager::ShowRewardBasedVideo(paid);
    } else {
        Open(Skip(), &GameUIController::ShowSkipButton);
    }
    PlayClickSound();
}

void GameUIController::ReplayButton() {
    if (isReplayOpened)
        GameController::ReplayLevel();
    else
        Open(Replay(), &GameUIController::ShowReplayButton);
    PlayClickSound();
}

void GameUIController::ShowSkipButton() { Place(Skip(), SHOWN_X, ButtonState::Shown); }

void GameUIController::HideSkipButton() { Place(Skip(), HIDDEN_X, ButtonState::Hidden); }

// Replay and the store button share the height 450 at the same edge, so the store button makes
// way. As the collapse of an open replay button this runs again, with the store button already
// hidden.
void GameUIController::ShowReplayButton() {
    Place(Replay(), SHOWN_X, ButtonState::Shown);
    HideBallsButton();
}

void GameUIController::HideReplayButton() {
    Place(Replay(), HIDDEN_X, ButtonState::Hidden);
    ShowBallsButton();
}

void GameUIController::MoveBallsButton(float x) {
    Zandrel::KillIfRunning(ballsCase);
    ballsCase = Zandrel::DOAnchoredPosition(RectOf(ballsButton), {x, BALLS_Y, 0}, MOVE_TIME);
    // Exact comparison holds because the callers pass the named constants. The flag tells where
    // the button is heading, not that it has arrived.
    isBallsButtonShown = x == BALLS_SHOWN_X;
}

void GameUIController::ShowBallsButton() {
    MoveBallsButton(BALLS_SHOWN_X);
    PlayClickSound();
}

// Also takes the tutorial hint away. A fade-in still running is killed first, since both would
// write the same alpha.
void GameUIController::HideBallsButton() {
    MoveBallsButton(BALLS_HIDDEN_X);
    Zandrel::KillIfRunning(tutorialCase);
    engine::ObjectRef tutorial(&tutorialGroup->object());
    // Not kept in tutorialCase: a later fade-in of the hint does not stop it.
    Zandrel::DOFade(*tutorialGroup, 0, MOVE_TIME)->OnComplete([tutorial] {
        if (tutorial) tutorial->SetActive(false);
    });
}

void GameUIController::OpenStoreButton() {
    Zandrel::UI::StoreUIController::OpenStore();
    PlayClickSound();
}

void GameUIController::MainMenuClick() {
    // Switched off before the fade, so a second tap cannot start it again and IsStartOverlayShown
    // turns false at once, which makes DismissStartOverlay do nothing during the fade.
    mainMenuButton->SetInteractable(false);
    const engine::Ref<GameUIController> self(this);
    Zandrel::DOFade(*mainMenuGroup, 0, MAIN_MENU_FADE_TIME)->OnComplete([self] {
        if (!self) return;
        GameUIController& hud = *self.Get();
        hud.mainMenuButton->object().SetActive(false);
        // The hint's object must be active for its fade to be seen; HideBallsButton switches it
        // off after fading it out.
        hud.tutorialGroup->object().SetActive(true);
        Zandrel::KillIfRunning(hud.tutorialCase);
        hud.tutorialCase = Zandrel::DOFade(*hud.tutorialGroup, 1, MOVE_TIME);
    });
}

bool GameUIController::IsStartOverlayShown() const {
    return mainMenuButton->object().ActiveSelf() && mainMenuButton->IsInteractable();
}

void GameUIController::DismissStartOverlay() {
    if (!IsStartOverlayShown()) return;
    mainMenuButton->SetInteractable(false);
    // The callback touches just this object, so it holds a handle to it and not to the HUD.
    engine::ObjectRef button(&mainMenuButton->object());
    Zandrel::DOFade(*mainMenuGroup, 0, MAIN_MENU_FADE_TIME)->OnComplete([button] {
        if (button) button->SetActive(false);
    });
}

void GameUIController::FirstLevelDevButton() { GameController::FirstLevelDev(); }

void GameUIController::PrevLevelDevButton() { GameController::PreviousLevelDev(); }

void GameUIController::NextLevelDevButton() { GameController::SkipLevel(); }

void GameUIController::ColorDevButton() { engine::Log::Info("[UI Module] Dev button pressed"); }

void GameUIController::HideDevButton() { devPanel->SetActive(false); }

void GameUIController::ChestRoomDevButton() {
    if (auto* room = Zandrel::UI::ChestRoomController::instance) room->OpenChestRoomDev();
}

namespace {

// Runs one test of the waves through a member pointer, or does nothing while the scene has no
// waves instance.
void Waves(void (Zandrel::BackgroundWavesBehavior::*test)()) {
    if (auto* waves = Zandrel::BackgroundWavesBehavior::instance) (waves->*test)();
}

}  // namespace

void GameUIController::WavesFullDevButton() { Waves(&Zandrel::BackgroundWavesBehavior::Test1); }
void GameUIController::WavesHalfDevButton() { Waves(&Zandrel::BackgroundWavesBehavior::Test2); }
void GameUIController::WavesEmptyDevButton() { Waves(&Zandrel::BackgroundWavesBehavior::Test3); }

// The namespace is needed: the bare name would find this member and call itself without end.
void GameUIController::PlayClickSound() { Zandrel::PlayClickSound(); }
