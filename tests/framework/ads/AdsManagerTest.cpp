/*
 * Drives the advertising facade through its placeholder module and judges it by what the player
 * and the callers would notice: callback answers, widgets on the canvas and captured log lines.
 * Wait() runs frames and moves the Unix clock with them, which the first load and the banner's
 * slide need, while ClockAt() only sets the clock and suits the rules about time between adverts.
 * The service is static and outlasts a start, so a test that starts it again calls Shutdown()
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "framework/ads/dummy/AdsDummyHandler.h"
#include "tests/framework/ads/AdsFixture.h"

using engine::Log;

namespace adstest {
namespace {

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, InterstitialsWaitFortySecondsFromStartAndThirtyAfterEachAdvert) {
    Start(Settings());
    Wait(1.1);  // the first adverts are loaded
    Answers answers;

    // ClockAt() counts from the fixture's default start time, not from the 1.1 s already waited,
    // and runs no frames.
    ClockAt(39);
    AdsManager::ShowInterstitial(answers.Record());
    // No frame runs after the request, so a refusal has to answer inside the call itself.
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(Shown("DummyInterstitial"));

    // 39 and 41 lie on either side of the limit: the service started at 1700000000, so
    // interstitials open at 1700000040.
    ClockAt(41);
    AdsManager::ShowInterstitial(answers.Record());
    EXPECT_TRUE(Shown("DummyInterstitial"));
    // Tap() presses the middle of the button through the UI input, so it also fails when something
    // else covers the button.
    ASSERT_TRUE(Tap("DummyInterstitialCloseButton"));
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Shown("DummyInterstitial"));

    // Closed at 41 s: none until 71 s, then one again.
    ClockAt(70);
    // The close at 41 s moved the limit to 41 + 30 = 71, so this request is refused and adds the
    // third value.
    AdsManager::ShowInterstitial(answers.Record());
    ClockAt(72);
    // Without a callback this advert cannot add to the answers, which leaves the refusal at 70 s
    // as the last value.
    AdsManager::ShowInterstitial(nullptr);
    EXPECT_TRUE(Shown("DummyInterstitial"));
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true, false}));
}

TEST_F(AdsManagerTest, ARewardedVideoHoldsInterstitialsBackThirtySecondsAndIsNotHeldByTheTimeRule) {
    Start(Settings());
    Wait(1.1);
    Answers rewards, interstitials;
    ClockAt(10);  // inside the first 40 s: rewarded videos do not wait
    AdsManager::ShowRewardBasedVideo(rewards.Record());
    ASSERT_TRUE(Shown("DummyRewardedVideo"));
    // Closing at 50 s moves the limit to 50 + 30 = 80. The start-up limit of 40 s has passed by
    // then, so only the rewarded video can explain the refusal at 79 s.
    ClockAt(50);
    ASSERT_TRUE(Tap("DummyRewardCloseButton"));
    // The early close pays no reward but still holds interstitials back.
    EXPECT_EQ(rewards.values, std::vector<bool>{false});

    ClockAt(79);
    AdsManager::ShowInterstitial(interstitials.Record());
    EXPECT_EQ(interstitials.values, std::vector<bool>{false});
    ClockAt(81);
    AdsManager::ShowInterstitial(interstitials.Record());
    EXPECT_TRUE(Shown("DummyInterstitial"));
}

TEST_F(AdsManagerTest, ThePlaceholderRewardButtonPaysAndItsCloseButtonDoesNot) {
    Start(Settings());
    Wait(1.1);
    std::vector<std::string> events;
    AdsManager::OnRewardedAdDisplayedEvent().Add([&] { events.push_back("displayed"); });
    AdsManager::OnRewardedAdHiddenEvent().Add([&] { events.push_back("hidden"); });
    Answers answers;

    AdsManager::ShowRewardBasedVideo(answers.Record());
    AdsManager::ShowRewardBasedVideo(answers.Record());  // one is up already: refused at once
    // The refused second call answers before the first one does, which is why false comes ahead of
    // true in the final list.
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    ASSERT_TRUE(Tap("DummyRewardButton"));
    EXPECT_FALSE(Shown("DummyRewardedVideo"));

    // No frame or new request comes before this show, so the placeholder has to be ready again as
    // soon as it has closed.
    AdsManager::ShowRewardBasedVideo(answers.Record());
    ASSERT_TRUE(Tap("DummyRewardCloseButton"));
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true, false}));
    // Three calls give two pairs of events, because the refused call raises neither.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "hidden", "displayed", "hidden"}));
    EXPECT_FALSE(Tap("DummyRewardButton"));  // gone with its panel
    EXPECT_EQ(answers.values.size(), 3u);
}

TEST_F(AdsManagerTest, DisabledKindsAndModulesWithoutAHandlerRefuseWhileTheOthersServe) {
    auto settings = Settings();
    settings->interstitialType = AdvertisingModules::Disable;
    settings->rewardedVideoType = AdvertisingModules::NetworkB;
    Start(settings);
    // A kind set to a module that has no handler is reported at start-up and does not stop the
    // other kinds.
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Rewarded Video type (NetworkB) is selected, but isn't active!"));
    EXPECT_FALSE(Log::CapturedContains("Interstitial type"));  // Disable is not a selection
    Wait(1.1);
    EXPECT_TRUE(module->isFirstAdLoaded);  // the missing handler holds nothing back
    EXPECT_TRUE(Shown("DummyBanner"));

    Answers answers;
    // Well past the 40 s limit, so the interstitial's refusal below comes from the disabled kind
    // and not from the time rule.
    ClockAt(100);
    AdsManager::ShowInterstitial(answers.Record());
    AdsManager::ShowRewardBasedVideo(answers.Record());
    // Naming the module directly does not get round the missing handler, and the callback is still
    // answered.
    AdsManager::ShowRewardBasedVideo(AdvertisingModules::NetworkB, answers.Record());
    EXPECT_EQ(answers.values, (std::vector<bool>{false, false, false}));
}

TEST_F(AdsManagerTest, ThePlaceholderServesExplicitRequestsOnlyWhileItIsChosenForSomeKind) {
    auto settings = Settings(AdvertisingModules::NetworkA);
    // One kind on the placeholder is enough to set the module up, and it then serves rewarded
    // videos too when asked by name.
    settings->bannerType = AdvertisingModules::Dummy;
    Start(settings);
    // No frame has run, so the first adverts have not loaded and the video must be requested here.
    AdsManager::RequestRewardBasedVideo(AdvertisingModules::Dummy);
    Answers answers;
    AdsManager::ShowRewardBasedVideo(AdvertisingModules::Dummy, answers.Record());
    ASSERT_TRUE(Tap("DummyRewardButton"));
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    AdsManager::Shutdown();

    Start(Settings(AdvertisingModules::NetworkA));
    AdsManager::RequestRewardBasedVideo(AdvertisingModules::Dummy);
    AdsManager::ShowRewardBasedVideo(AdvertisingModules::Dummy, answers.Record());
    // The answers carry over from the first half: true came from that start, false from this one,
    // where no kind uses the placeholder.
    EXPECT_EQ(answers.values, (std::vector<bool>{true, false}));
}

// The level-complete screen's x3 offer asks the placeholder by name: its
// rewarded video loads with the first adverts whatever serves the others.
TEST_F(AdsManagerTest, ThePlaceholdersRewardedVideoIsReadyWhenTheSdkServesRewardedVideos) {
    auto settings = Settings(AdvertisingModules::Dummy);
    settings->rewardedVideoType = AdvertisingModules::NetworkA;
    // No start-up delay, loads of half a second and no failures, so the first try at 1 s succeeds.
    // A slower network would push it to 2 s, past the wait below.
    settings->networkAContainer.simulation = {0, 0.5f, 0, 5, 3};
    Start(settings);
    Wait(1.5);  // the first adverts load
    ASSERT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::NetworkA));
    Answers answers;
    // Nothing here requested the placeholder's video, so it can only have come with the first
    // adverts.
    AdsManager::ShowRewardBasedVideo(AdvertisingModules::Dummy, answers.Record());
    ASSERT_TRUE(Tap("DummyRewardButton"));
    EXPECT_EQ(answers.values, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, HidingTheBannerAlwaysWorksAndShowingItAgainFollowsTheExtraConditions) {
    auto settings = Settings();
    settings->dummyContainer.bannerPosition = Zandrel::BannerPosition::Top;
    Start(settings);
    Wait(1.5);  // shown at 1 s, slid in since
    ASSERT_TRUE(Shown("DummyBanner"));
    const engine::Rect banner = engine::RectTransform::Of(*scene.Find("DummyBanner")).ScreenRect();
    // Screen coordinates grow upwards, so y + height is the banner's upper edge.
    EXPECT_FLOAT_EQ(banner.y + banner.height, static_cast<float>(engine::Screen::Height()));

    AdsManager::HideBanner();  // a screen opens
    EXPECT_FALSE(Shown("DummyBanner"));
    AdsManager::ShowBanner();  // and closes
    EXPECT_TRUE(Shown("DummyBanner"));

    bool allowed = false;
    // The condition reads the local flag by reference, so changing the flag changes the outcome
    // without registering again.
    AdsManager::ExtraBannerReadyConditions().push_back([&] { return allowed; });
    AdsManager::HideBanner();
    AdsManager::ShowBanner();
    EXPECT_FALSE(Shown("DummyBanner"));
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Extra condition banner state: False"));
    allowed = true;
    AdsManager::ShowBanner();
    EXPECT_TRUE(Shown("DummyBanner"));
}

// The banner slides in from below its place when it comes, and stands
// there at once when it comes again at once after a screen hid it.
TEST_F(AdsManagerTest, TheBannerSlidesInFromItsEdge) {
    Start(Settings());
    // Looks the banner up afresh at each call and needs it to exist, hence the loop below before
    // the first use.
    auto bottom = [&] { return engine::RectTransform::Of(*scene.Find("DummyBanner")).ScreenRect().y; };
    while (!Shown("DummyBanner")) Wait(kDt);
    EXPECT_LT(bottom(), -1.0f) << "it starts below the screen's edge";
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        Wait(kDt);
        seen.push_back(bottom());
    }
    EXPECT_LT(seen.front(), 0);
    // Each frame must bring it higher, so a banner that jumped into place at once would fail.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    Wait(0.2);
    // Five frames, or 0.5 s, after it appeared the slide is over and the banner rests exactly on
    // the edge.
    EXPECT_FLOAT_EQ(bottom(), 0);
}

TEST_F(AdsManagerTest, StartUpProblemsAreLoggedAndEveryRequestIsRefused) {
    Start(nullptr);
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Settings don't exist!"));
    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Record());
    AdsManager::ShowInterstitial(answers.Record());
    EXPECT_EQ(answers.values, (std::vector<bool>{false, false}));
    // The start without settings still took the service's place, so this one is turned away until
    // Shutdown().
    Start(Settings());
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Module already exists!"));
    AdsManager::Shutdown();

    // No placeholder template: the module is there, but it has nothing to show.
    module = std::make_shared<Zandrel::AdsManagerInitModule>();
    // Built by hand because the fixture's Start() fills in the canvas template.
    module->settings = Settings();
    module->loadAdOnStart = false;
    module->Start(host);
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Dummy controller can't be null!"));
    // Being initialised does not mean having something to show: the request and the show below
    // still end in a refusal.
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy));
    AdsManager::RequestRewardBasedVideo();
    AdsManager::ShowRewardBasedVideo(answers.Record());
    EXPECT_EQ(answers.values, (std::vector<bool>{false, false, false}));
}

TEST_F(AdsManagerTest, DiagnosticLinesAppearOnlyWithTheLogsFlag) {
    Start(Settings());
    Wait(1.1);
    ClockAt(5);
    AdsManager::ShowInterstitial(nullptr);
    for (const char* line :
         {"[AdsManager]: Module Dummy trying to initialize!", "[AdsManager]: Module Dummy has initialized!",
          "[AdsManager]: First ads have loaded!", "[AdsManager]: Interstitial Time: 1700000040.000; Time: 1700000005.000",
          "[AdsManager]: Extra condition interstitial state: False"})
        EXPECT_TRUE(Log::CapturedContains(line)) << line;
    // No kind uses NetworkB in these settings, so setting it up by hand only leaves a log line.
    AdsManager::InitModule(AdvertisingModules::NetworkB);
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: Module NetworkB is disabled!"));
    AdsManager::Shutdown();

    // Drops the lines of the first run, so the empty check at the end covers the quiet run alone.
    Log::ClearCaptured();
    auto quiet = Settings();
    quiet->systemLogs = false;
    Start(quiet);
    Wait(1.1);
    AdsManager::ShowInterstitial(nullptr);
    EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace adstest
