/*
 * Builds a column of settings buttons on a headless engine and checks its layout, its opening and
 * closing, and how its switches follow stored values. SetUp makes the tween and audio services
 * before any panel exists; a test then chooses an animation, calls BuildPanel, opens the column
 * with the gear or Show, and lets Wait run the frames in between. The sound and vibration buttons
 * read and write two variables of the fixture through bound functions, so a test can change a
 * setting behind the panel's back. Hiding can also go through a static function that needs no
 * pointer to the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/settings/SettingsFadeAnimation.h"
#include "framework/settings/SettingsGDPRButton.h"
#include "framework/settings/SettingsLinkButton.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/settings/SettingsPositionAnimation.h"
#include "framework/settings/SettingsScaleAnimation.h"
#include "framework/settings/SettingsSoundToggleButton.h"
#include "framework/settings/SettingsVibrationToggleButton.h"
#include "framework/tween/Tween.h"

using engine::Log;
using engine::Vec2;
using Zandrel::AudioController;
using Zandrel::SettingsButtonBase;
using Zandrel::SettingsPanel;

namespace {

constexpr float kDt = 1.0f / 60;

class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no sink the messages are still captured, and the missing-entry test reads them
        // back. The capture is shared between tests, so it is cleared next, or an old message
        // could satisfy a later check.
        Log::SetSink(nullptr);
        Log::ClearCaptured();
        engine::Platform::SetCurrent(platform);
        engine::SceneObject* services = scene.CreateObject("Services");
        services->AddComponent<Zandrel::Tween>();
        // Clicks() finds button presses by this clip name, so the two must stay the same.
        audio->sounds.buttonSound = engine::AudioClip::Silent("click", 0.05);
        Zandrel::AudioControllerInitModule module;
        module.audioSettings = audio;
        module.playRandomMusik = false;
        module.CreateComponent(*services);
    }
    void TearDown() override {
        engine::Platform::SetCurrent(nullptr);
        Log::ResetSink();
    }

    // Needs column and panel to be set already. The order of the calls matters: it is the order of
    // the entries, from which a button's index and its place in the column follow.
    template <class T>
    T* AddButton(const std::string& name) {
        engine::SceneObject* o = scene.CreateObject(name, column);
        engine::RectTransform::Of(*o).SetSizeDelta({100, 100});
        auto* image = o->AddComponent<engine::Image>();
        T* button = o->AddComponent<T>();
        // Decided at compile time, so button types that are not toggles need no image reference or
        // sprite names to fit this template.
        if constexpr (std::is_base_of_v<Zandrel::SettingsToggleButton, T>) {
            button->imageRef = image;
            button->activeSprite = "on";
            button->disableSprite = "off";
        }
        panel->settingsButtonsInfo.push_back({button});
        return button;
    }

    // Sound, vibration, a link, the consent button (no place: consent is not required) and a missing entry.
    void BuildPanel(std::shared_ptr<Zandrel::SettingsAnimation> animation) {
        // The whole column is made inside one batch, so the panel's fields, the bound settings and
        // all five entries are in place by the time EndBatch is called.
        scene.BeginBatch();
        column = scene.CreateObject("SettingsColumn");
        panel = column->AddComponent<SettingsPanel>();
        panel->settingsAnimation = animation;
        panel->xPanelPosition = 90;
        panel->yPanelPosition = -300;
        // Places go down from yPanelPosition in steps of this size: -300, then -430, then -560.
        panel->elementSpace = 130;
        sound = AddButton<Zandrel::SettingsSoundToggleButton>("Sound");
        sound->volume.Bind([this] { return volume; }, [this](float v) { volume = v; });
        vibrationButton = AddButton<Zandrel::SettingsVibrationToggleButton>("Vibration");
        vibrationButton->setting.Bind([this] { return vibration; }, [this](bool on) { vibration = on; });
        link = AddButton<Zandrel::SettingsLinkButton>("Privacy");
        link->url = "https://roller.example/privacy";
        AddButton<Zandrel::SettingsGDPRButton>("Consent");
        panel->settingsButtonsInfo.push_back({});
        scene.EndBatch();
    }
    static std::shared_ptr<Zandrel::SettingsPositionAnimation> Slide() {
        auto slide = std::make_shared<Zandrel::SettingsPositionAnimation>();
        // Buttons start 0.1 s apart and move for 0.2 s, so the third one starts at 0.2 s and
        // arrives at 0.4 s. Tests that wait 0.6 s leave room after that.
        slide->elementDelay = 0.1f;
        slide->elementMovementDuration = 0.2f;
        return slide;
    }

    void Wait(double seconds) {
        // Rounds to the nearest frame count, because the division need not come out whole: 0.15 s
        // is meant to be 9 frames, and cutting off the fraction could give 8.
        for (long n = std::lround(seconds / kDt); n > 0; --n) eng.Tick(kDt);
    }
    static bool Active(SettingsButtonBase* b) { return b->object().ActiveSelf(); }
    static Vec2 At(SettingsButtonBase* b) { return b->RectTransform().AnchoredPosition(); }
    static int Clicks() {
        int n = 0;
        for (const auto& played : AudioController::TakePlayedAudio()) n += played.clip == "click";
        return n;
    }

    std::shared_ptr<engine::HeadlessPlatform> platform = std::make_shared<engine::HeadlessPlatform>();
    std::shared_ptr<Zandrel::AudioSettings> audio = std::make_shared<Zandrel::AudioSettings>();
    // The settings as the game's store would hold them.
    float volume = 1;
    bool vibration = true;
    // Declared after the platform, the audio settings and the stored values, so it is destroyed
    // before them. The buttons in its scene hold functions that point back into this fixture.
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    engine::SceneObject* column = nullptr;
    SettingsPanel* panel = nullptr;
    Zandrel::SettingsSoundToggleButton* sound = nullptr;
    Zandrel::SettingsVibrationToggleButton* vibrationButton = nullptr;
    Zandrel::SettingsLinkButton* link = nullptr;
};

TEST_F(SettingsPanelTest, ButtonsWithoutAPlaceLeaveNoGapAndAMissingEntryIsLogged) {
    audio->isAudioEnabled = false;  // no sound module: no sound button
    BuildPanel(Slide());
    // One position for each entry, in entry order. Sound has no place and stays at zero, so
    // vibration takes the first place at -300 and the link the next at -430; the consent button
    // and the missing entry are zero too.
    const std::vector<Vec2> expected{{0, 0}, {90, -300}, {90, -430}, {0, 0}, {0, 0}};
    EXPECT_EQ(panel->ButtonPositions(), expected);
    EXPECT_TRUE(Log::CapturedContains("[Settings Panel]: Button reference is missing!"));
    // The index counts entries and not places: vibration is entry 1 although it stands in the
    // first place.
    EXPECT_EQ(vibrationButton->index, 1);
    EXPECT_EQ(vibrationButton->settingsPanel, panel);
    for (const auto& info : panel->settingsButtonsInfo) {
        // The missing entry gives a null button, which must be passed over before asking whether
        // it is active.
        if (info.SettingsButton()) {
            EXPECT_FALSE(Active(info.SettingsButton()));
        }
    }
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
}

TEST_F(SettingsPanelTest, TheGearOpensTheColumnOneButtonAfterAnotherAndIsIgnoredMeanwhile) {
    BuildPanel(Slide());
    panel->SettingsButton();
    EXPECT_TRUE(SettingsPanel::IsPanelActive());
    EXPECT_TRUE(panel->IsAnimationActive());
    EXPECT_TRUE(Active(sound));
    EXPECT_FALSE(Active(vibrationButton));  // its turn comes 0.1 s later
    // The slide begins 200 to the right of the button's place, at x 290, and a finished hide
    // leaves the button there again.
    EXPECT_FLOAT_EQ(At(sound).x, 90 + 200);
    Wait(0.15);
    panel->SettingsButton();  // ignored while the column opens
    EXPECT_TRUE(Active(vibrationButton));
    Wait(0.4);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_TRUE(SettingsPanel::IsPanelActive());
    EXPECT_EQ(At(sound), (Vec2{90, -300}));
    EXPECT_EQ(At(link), (Vec2{90, -560}));
    // The gear was pressed twice but only one click is heard, so an ignored press is silent as
    // well.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(scene.Find("Consent", true)->ActiveSelf());  // no place: never shown
}

TEST_F(SettingsPanelTest, AMoveClosesTheColumnWithTheAnimationAndOneGearPressOpensItAgain) {
    BuildPanel(Slide());
    panel->SettingsButton();
    Wait(0.6);
    SettingsPanel::HidePanel(false);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());  // closed from the start of the hide
    EXPECT_TRUE(Active(sound));
    Wait(0.6);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_FALSE(Active(sound) || Active(vibrationButton) || Active(link));
    EXPECT_EQ(At(sound), (Vec2{290, -300}));

    panel->SettingsButton();
    EXPECT_TRUE(SettingsPanel::IsPanelActive());
    Wait(0.6);
    EXPECT_TRUE(Active(link));
}

TEST_F(SettingsPanelTest, TheStoreClosesTheColumnAtOnceEvenWhileItOpens) {
    BuildPanel(Slide());
    panel->SettingsButton();
    // After 9 frames sound is still sliding, vibration has just begun and the link is not yet
    // shown, so the hide meets buttons in all three states.
    Wait(0.15);
    SettingsPanel::HidePanel(true);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_FALSE(Active(sound) || Active(vibrationButton) || Active(link));
    Wait(0.6);  // the interrupted opening brings nothing back
    EXPECT_FALSE(Active(sound) || Active(vibrationButton) || Active(link));
    panel->SettingsButton();  // and the gear works straight away
    EXPECT_TRUE(panel->IsAnimationActive());
}

TEST_F(SettingsPanelTest, TheSwitchesFollowTheirStoredSettingsEachTimeTheyShow) {
    volume = 0.5f;  // any sound at all counts as on
    vibration = false;
    BuildPanel(Slide());
    // Opened without the gear, which plays a click of its own; the three clicks counted below are
    // then those of the three buttons.
    panel->Show();
    Wait(0.6);
    EXPECT_TRUE(sound->isActive);
    EXPECT_EQ(sound->imageRef->Sprite(), "on");
    EXPECT_FALSE(vibrationButton->isActive);
    EXPECT_EQ(vibrationButton->imageRef->Sprite(), "off");

    sound->OnClick();
    vibrationButton->OnClick();
    link->OnClick();
    EXPECT_FLOAT_EQ(volume, 0);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0) << "the audio service applies it at once";
    EXPECT_TRUE(vibration);
    EXPECT_EQ(sound->imageRef->Sprite(), "off");
    EXPECT_EQ(platform->OpenedURLs(), std::vector<std::string>{"https://roller.example/privacy"});
    EXPECT_EQ(Clicks(), 3);

    // Changed elsewhere (the settings window) while the column was shut.
    panel->Hide(true);
    volume = 1;
    vibration = false;
    panel->Show();
    Wait(0.6);
    EXPECT_TRUE(sound->isActive);
    EXPECT_FALSE(vibrationButton->isActive);
}

TEST_F(SettingsPanelTest, EveryAnimationKindEndsWithTheButtonsInPlaceAndEndsHiddenOnesInactive) {
    auto fade = std::make_shared<Zandrel::SettingsFadeAnimation>();
    auto grow = std::make_shared<Zandrel::SettingsScaleAnimation>();
    for (const std::shared_ptr<Zandrel::SettingsAnimation>& animation :
         std::vector<std::shared_ptr<Zandrel::SettingsAnimation>>{fade, grow, Slide()}) {
        const Zandrel::SettingsAnimation& kind = *animation;  // typeid of a plain reference: no side effects
        SCOPED_TRACE(typeid(kind).name());
        // From the second round on, the column of the round before is removed at once, so that
        // BuildPanel does not leave two panels in the scene. In the first round there is none yet.
        if (column) scene.DestroyImmediate(column);
        animation->initialDelay = 0.1f;
        BuildPanel(animation);
        panel->SettingsButton();
        EXPECT_FALSE(Active(sound));  // after the initial delay
        Wait(1);
        for (SettingsButtonBase* b : {static_cast<SettingsButtonBase*>(sound), static_cast<SettingsButtonBase*>(link)}) {
            EXPECT_TRUE(Active(b));
            EXPECT_EQ(At(b), panel->ButtonPositions()[static_cast<size_t>(b->index)]);
            EXPECT_FLOAT_EQ(b->transform().LocalScale().x, 1);
            // Not every animation kind needs a canvas group on the button, so the alpha is checked
            // only where one is found.
            if (auto* group = b->object().GetComponent<engine::CanvasGroup>()) {
                EXPECT_FLOAT_EQ(group->Alpha(), 1);
            }
        }
        panel->SettingsButton();
        Wait(1);
        EXPECT_FALSE(Active(sound) || Active(link));
    }
    // One slot for each of the five entries, counting the consent button without a place and the
    // missing entry.
    EXPECT_EQ(fade->canvasGroups.size(), 5u);
}

}  // namespace
