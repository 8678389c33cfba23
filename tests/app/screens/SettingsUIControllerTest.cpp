/*
 * Opens, closes and reopens the settings window, and checks that its switches read and write the
 * stored settings. The window slides its panel in from below the screen and disables its canvas
 * once closed, so a test looks at both the panel's position and the canvas. Repeated calls are
 * caught by counting the running tweens. Stored values are passed to StartGame, which launches a
 * new game that reads them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/settings/SettingsSoundToggleButton.h"
#include "framework/settings/SettingsVibrationToggleButton.h"
#include "framework/tween/Tween.h"
#include "tests/app/screens/GameUIFixture.h"
#include "ui/AudioToggle.h"
#include "ui/SettingsUIController.h"
#include "ui/VibrationToggle.h"

namespace uitest {
namespace {

using Zandrel::GameSettingsPrefs;

class SettingsUIControllerTest : public GameUIFixture {
protected:
    // Looked up on every call, so it stays right after StartGame has replaced the scene.
    SettingsUIController& window() { return *scene().FindObjectOfType<SettingsUIController>(true); }
    engine::Vec2 PanelAt() { return window().panel->AnchoredPosition(); }
    // Counts every running tween of the Frame type, not just the window's, so tests compare it
    // with an earlier count.
    static int RunningTweens() { return Zandrel::Tween::List(Zandrel::TweenType::Frame)->count; }
};

TEST_F(SettingsUIControllerTest, OpensAndClosesOnceEach) {
    StartGame();
    ASSERT_FALSE(window().canvas->Enabled());
    const engine::Vec2 hidden = window().hidePosition;
    // The hidden panel lies a full screen height plus its own height down: a panel 800 high would
    // wait at -2720.
    EXPECT_FLOAT_EQ(hidden.y, -1920 - window().panel->Size().y);

    const int before = RunningTweens();  // the background's own
    window().CloseWindow();              // already closed: nothing starts
    EXPECT_EQ(RunningTweens(), before);
    EXPECT_FALSE(window().canvas->Enabled());

    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_TRUE(window().IsWindowOpened());
    EXPECT_TRUE(window().canvas->Enabled());
    const int opening = RunningTweens();
    // An opening adds exactly three tweens; the panel's position, the background's alpha and the
    // close group's alpha are checked at their end values below.
    EXPECT_EQ(opening, before + 3);
    Wait(0.2);
    const engine::Vec2 halfway = PanelAt();
    EXPECT_GT(halfway.y, hidden.y);
    window().OpenWindow();  // ignored: neither restarts nor adds tweens
    EXPECT_EQ(PanelAt().y, halfway.y);
    // At most, not equal, because a tween may have ended during the 0.2 s wait.
    EXPECT_LE(RunningTweens(), opening);
    // Together with the first 0.2 s this makes 0.45 s, the time the other tests also allow for a
    // full opening.
    Wait(0.25);
    EXPECT_FLOAT_EQ(PanelAt().y, 0);
    EXPECT_FLOAT_EQ(window().backgroundImage->Color().a, 1);
    EXPECT_FLOAT_EQ(window().closePanelGroup->Alpha(), 1);

    ASSERT_TRUE(Tap("SettingsCloseButton"));
    EXPECT_FALSE(window().IsWindowOpened());
    window().CloseWindow();  // ignored
    Wait(0.45);
    // The canvas goes off only after the slide, so both are checked once it has ended.
    EXPECT_FLOAT_EQ(PanelAt().y, hidden.y);
    EXPECT_FALSE(window().canvas->Enabled());
    EXPECT_FALSE(Tap("SettingsCloseButton"));  // a closed window takes no touches
}

TEST_F(SettingsUIControllerTest, ReopeningWhileClosingKeepsTheWindowOnScreen) {
    StartGame();
    window().OpenWindow();
    Wait(0.45);
    window().CloseWindow();
    // Only 0.1 s into the close, its slide is still running when the window opens again. If the
    // end of that slide still disabled the canvas, the reopened window would vanish.
    Wait(0.1);
    window().OpenWindow();
    Wait(0.45);  // the close's slide has ended meanwhile
    EXPECT_TRUE(window().canvas->Enabled());
    EXPECT_FLOAT_EQ(PanelAt().y, 0);
    EXPECT_TRUE(Tap("SettingsCloseButton"));
}

// The window's switches and the settings column's agree: sound is on at any volume above 0.
TEST_F(SettingsUIControllerTest, SwitchesShowTheStoredSettings) {
    struct Case {
        float volume;
        bool vibration;
        bool soundOn;
    };
    // The middle volume shows that the switch tests for above 0 and not for full volume: 0.5
    // counts as on.
    for (const Case c : {Case{1, true, true}, Case{0, false, false}, Case{0.5f, true, true}}) {
        StartGame(3, {{"volume", c.volume}, {"vibration", c.vibration}});
        auto* sound = scene().FindObjectOfType<AudioToggle>(true);
        auto* vibration = scene().FindObjectOfType<VibrationToggle>(true);
        EXPECT_EQ(sound->toggle->IsOn(), c.soundOn) << "volume " << c.volume;
        EXPECT_EQ(sound->isActive, c.soundOn);
        EXPECT_EQ(vibration->toggle->IsOn(), c.vibration);
        // The column has to be opened first; its buttons are looked up below without the `true`
        // passed for the window's switches.
        ASSERT_TRUE(Tap("SettingsPanelButton"));
        Wait(0.6);
        auto* columnSound = scene().FindObjectOfType<Zandrel::SettingsSoundToggleButton>();
        auto* columnVibration = scene().FindObjectOfType<Zandrel::SettingsVibrationToggleButton>();
        ASSERT_TRUE(columnSound && columnVibration);
        EXPECT_EQ(columnSound->isActive, c.soundOn) << "volume " << c.volume;
        EXPECT_EQ(columnVibration->isActive, c.vibration);
    }
}

TEST_F(SettingsUIControllerTest, FlippingASwitchStoresIt) {
    StartGame(3, {{"vibration", true}});
    Tap("SettingsButton");
    Wait(0.45);
    ASSERT_TRUE(Tap("VibrationToggle"));
    // Read straight after the press, with no wait, so the value must be stored by the press
    // itself.
    EXPECT_FALSE(GameSettingsPrefs::Get<bool>("vibration"));
    ASSERT_TRUE(Tap("AudioToggle"));
    // Only vibration was seeded. The first press gives 0, so the sound was on by default, and the
    // second press stores full volume.
    EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 0);
    ASSERT_TRUE(Tap("AudioToggle"));
    EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 1);
}

}  // namespace
}  // namespace uitest
