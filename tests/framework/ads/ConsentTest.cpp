/*
 * Follows the player's consent answer from the windows or the facade into the stored settings and
 * on to the advertising modules. While consent is required and no answer is stored, no module is
 * set up; the first answer, yes or no, sets them up, and a later one is only passed on to them.
 * The tests start the service before they make a window, because a window decides as it wakes
 * whether to open. The simpler window also stores the answer under a key of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/consent/GDPRController.h"
#include "framework/ads/consent/GDPRPanel.h"
#include "framework/settings/SettingsGDPRButton.h"
#include "tests/framework/ads/AdsFixture.h"

using engine::Log;
using engine::Prefs;
using Zandrel::GDPRController;
using Zandrel::GDPRPanel;

namespace adstest {
namespace {

// Records what the facade asks of it; initialises at once.
class RecordingHandler : public Zandrel::AdvertisingHandler {
public:
    // Registers under NetworkA, so it replaces the built-in handler when given to Start().
    RecordingHandler() : AdvertisingHandler(AdvertisingModules::NetworkA) {}
    void Init(std::shared_ptr<const AdsData>) override {
        ++inits;
        // Ready within the call, so a second answer finds a running module without any frame in
        // between.
        isInitialized = true;
    }
    bool IsGDPRRequired() override { return true; }
    // Holds only answers passed on through this call; one that merely led to Init() leaves the
    // list empty.
    void SetGDPR(bool state) override { answers.push_back(state); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial(InterstitialCallback) override {}
    bool IsInterstitialLoaded() override { return false; }
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo(RewardedVideoCallback) override {}
    bool IsRewardedVideoLoaded() override { return false; }
    std::string GetBannerID() override { return {}; }
    std::string GetInterstitialID() override { return {}; }
    std::string GetRewardedVideoID() override { return {}; }

    int inits = 0;
    std::vector<bool> answers;
};

class ConsentTest : public AdsFixture {
protected:
    static std::shared_ptr<AdsData> ConsentSettings(bool required = true) {
        auto s = Settings();
        // The banner goes to NetworkA and the other kinds stay on the placeholder, so both modules
        // take part.
        s->bannerType = AdvertisingModules::NetworkA;
        s->gdprContainer = {required, "https://roller.example/privacy", ""};
        return s;
    }
    // The consent window as a scene would author it; wakes at once.
    template <class Window>
    Window* MakeWindow() {
        engine::SceneObject* root = scene.CreateObject("Consent");
        engine::SceneObject* panel = scene.CreateObject("ConsentPanel", root);
        // The batch puts off waking until EndBatch(), so the window already has its panel when it
        // decides whether to open.
        scene.BeginBatch();
        auto* window = root->AddComponent<Window>();
        window->panelObject = panel;
        scene.EndBatch();
        return window;
    }
    bool WindowOpen() const { return Shown("ConsentPanel"); }
};

TEST_F(ConsentTest, AFreshInstallSetsNothingUpUntilThePlayerAnswers) {
    Start(ConsentSettings());
    GDPRPanel* window = MakeWindow<GDPRPanel>();
    EXPECT_TRUE(window->IsPanelOpened());
    Wait(4.1);  // tries at 1, 2 and 4 s
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy));
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::NetworkA));
    EXPECT_FALSE(module->isFirstAdLoaded);
    // The count rises after each wait that follows a failed try: tries at 1, 2 and 4 s have
    // failed, two waits are over, and the third, of 3 s, runs until 7 s.
    EXPECT_EQ(module->initAttemps, 2);
    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Record());
    EXPECT_EQ(answers.values, std::vector<bool>{false});

    window->SetGDPRStateButton(true);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Prefs::GetInt("GDPR_STATE", -1), 1);
    EXPECT_TRUE(AdsManager::GetGDPRState());
    // The placeholder is set up inside the answer's own call; the network has only begun to start.
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy));
    Wait(2.5);  // the network is ready after 2 s; the next try comes at 7 s
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::NetworkA));
    // At 6.6 s the network is ready, but the answer did not cut the running wait short, so the
    // adverts load only at 7 s.
    EXPECT_FALSE(module->isFirstAdLoaded);
    Wait(0.6);
    EXPECT_TRUE(module->isFirstAdLoaded);
}

TEST_F(ConsentTest, ARefusalAlsoSetsTheModulesUpAndASecondAnswerOnlyInformsThem) {
    auto recorder = std::make_shared<RecordingHandler>();
    Start(ConsentSettings(), true, {recorder});
    EXPECT_EQ(recorder->inits, 0);

    AdsManager::SetGDPR(false);
    EXPECT_EQ(Prefs::GetInt("GDPR_STATE", -1), 0);
    EXPECT_FALSE(AdsManager::GetGDPRState());
    // A refusal counts as an answer: the state exists although its value is false.
    EXPECT_TRUE(AdsManager::IsGDPRStateExist());
    EXPECT_EQ(recorder->inits, 1);
    // The first answer arrives as a set-up, not as a SetGDPR() call, so a handler cannot rely on
    // that call to learn it.
    EXPECT_TRUE(recorder->answers.empty());

    AdsManager::SetGDPR(true);  // through the settings column's button, later
    EXPECT_EQ(recorder->inits, 1);
    EXPECT_EQ(recorder->answers, std::vector<bool>{true});
}

TEST_F(ConsentTest, WithoutConsentRequiredTheWindowStaysShutAndTheColumnGivesItNoButton) {
    Start(ConsentSettings(false));
    // With consent not required, the modules are set up at the start without any answer.
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy));
    GDPRPanel* window = MakeWindow<GDPRPanel>();
    EXPECT_FALSE(window->IsPanelOpened());
    auto* button = scene.CreateObject("ConsentButton")->AddComponent<Zandrel::SettingsGDPRButton>();
    EXPECT_FALSE(button->IsActive());

    AdsManager::Shutdown();
    Start(ConsentSettings(true));
    // The same button object changes its mind after the restart, so it asks the running service
    // each time instead of keeping what it found when it was made.
    EXPECT_TRUE(button->IsActive());
    button->OnClick();
    EXPECT_TRUE(window->IsPanelOpened());
}

TEST_F(ConsentTest, TheWindowsLinksOpenInTheBrowserAndAnEmptyLinkOpensNothing) {
    Start(ConsentSettings());
    GDPRPanel* window = MakeWindow<GDPRPanel>();
    window->OpenPrivacyLinkButton();
    window->OpenTermsOfUseLinkButton();
    // Two buttons were pressed but one address was opened, and neither press counts as an answer,
    // so the window stays up.
    EXPECT_EQ(platform->OpenedURLs(), std::vector<std::string>{"https://roller.example/privacy"});
    EXPECT_TRUE(window->IsPanelOpened());
}

TEST_F(ConsentTest, TheSimplerWindowKeepsItsOwnCopyOfTheAnswer) {
    Prefs::SetInt("GDPR_STATE", 1);  // answered in the other window
    Start(ConsentSettings());
    GDPRController* window = MakeWindow<GDPRController>();
    // It opens despite the stored answer, because it looks only at its own key.
    EXPECT_TRUE(WindowOpen());
    EXPECT_FALSE(GDPRController::IsGDPRStateExist());
    EXPECT_FALSE(GDPRController::GetGDPRState());

    window->SetGDPRState(false);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Prefs::GetInt("GDPR", -1), 0);
    // The answer goes to both keys, so the refusal here overwrites the 1 stored above.
    EXPECT_EQ(Prefs::GetInt("GDPR_STATE", -1), 0);
    EXPECT_TRUE(GDPRController::IsGDPRStateExist());
    EXPECT_FALSE(GDPRController::GetGDPRState());
    // An answered window can be opened again, and the new answer replaces the old one.
    window->Open();
    window->SetGDPRState(true);
    EXPECT_TRUE(GDPRController::GetGDPRState());
    window->OpenPrivacyLink();
    EXPECT_EQ(platform->OpenedURLs().size(), 1u);
}

TEST_F(ConsentTest, FirstAdvertsGiveUpAfterThirtyTriesAndTheAnswerStartsThemAgain) {
    Start(ConsentSettings());
    // The first try comes at 1 s and the waits add up to 29 * 30 / 2 = 435 s, so the thirtieth try
    // falls at 436 s, with one second to spare.
    Wait(1 + 29.0 * 30 / 2 + 1);  // every wait of 1 to 29 s
    EXPECT_EQ(module->initAttemps, Zandrel::AdsManagerInitModule::INIT_ATTEMPTS_AMOUNT);
    EXPECT_FALSE(module->IsFirstAdsTaskRunning());
    int lines = 0;
    // Each matching line adds one, so the check below also catches a message repeated at every
    // failed try.
    for (const auto& line : Log::Captured()) lines += line.text.find("First ads haven't loaded") != std::string::npos;
    EXPECT_EQ(lines, 1);

    AdsManager::SetGDPR(true);
    // The task had ended, so the answer has to start a new one, with waits that begin again at one
    // second instead of going on from the longest.
    EXPECT_TRUE(module->IsFirstAdsTaskRunning());
    Wait(4.1);  // the network is ready after 2 s; tries 1, 2 and 4 s after the answer
    EXPECT_TRUE(module->isFirstAdLoaded);
}

}  // namespace
}  // namespace adstest
