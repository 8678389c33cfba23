#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/network/SimulatedAdsNetwork.h"
#include "tests/framework/ads/AdsFixture.h"

using engine::Log;
using Zandrel::AdsSdk;
using Zandrel::NetworkAHandler;
using Zandrel::SimulatedAdsNetwork;
using AdKind = Zandrel::AdsSdk::AdKind;

namespace adstest {
namespace {

class NetworkAHandlerTest : public AdsFixture {
protected:
    // The SDK module for every kind over a simulated network ready after `initDelay`.
    // The SDK module over the simulated network, or over `sdk` when given.
    void StartNetwork(float initDelay, float failRate, bool loadAdOnStart = true,
                      std::shared_ptr<Zandrel::AdsSdk> sdk = nullptr) {
        auto settings = Settings(AdvertisingModules::NetworkA);
        settings->networkAContainer.simulation = {initDelay, 0.5f, failRate, 5, 3};
        auto network = std::make_shared<NetworkAHandler>();
        if (sdk) network->sdkFactory = [sdk](const AdsData&) { return sdk; };
        Start(settings, loadAdOnStart, {network});
        handler = dynamic_cast<NetworkAHandler*>(AdsManager::ActiveHandler(AdvertisingModules::NetworkA));
        ASSERT_TRUE(handler);
    }
    SimulatedAdsNetwork& Network() { return *dynamic_cast<SimulatedAdsNetwork*>(handler->Sdk()); }

    NetworkAHandler* handler = nullptr;
};

TEST_F(NetworkAHandlerTest, FirstAdvertsWaitForTheNetworkWithGrowingWaits) {
    StartNetwork(5.5f, 0);
    // Tries at 1, 2, 4 and 7 s: the network is ready at 5.5 s.
    Wait(6.9);
    EXPECT_FALSE(module->isFirstAdLoaded);
    EXPECT_EQ(module->initAttemps, 2);  // three failed, waiting the third wait
    // Ready since 5.5 s, yet the first adverts are not requested until the next try at 7 s.
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::NetworkA));
    Wait(0.2);
    EXPECT_TRUE(module->isFirstAdLoaded);
    EXPECT_EQ(module->initAttemps, 3);
    EXPECT_TRUE(Log::CapturedContains("[AdsManager]: First ads have loaded!"));
    // Requested at 7 s and loaded at 7.5 s; this wait ends at 7.7 s.
    Wait(0.6);  // the loads take half a second
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    EXPECT_TRUE(handler->IsBannerShown());
}

TEST_F(NetworkAHandlerTest, FailedLoadsRetryAfterGrowingUnscaledWaitsAndASuccessStartsTheCountAgain) {
    // Loading at start is off, so the load counts below begin with the explicit request.
    StartNetwork(0, 1, false);
    Wait(0.1);
    engine::Time::SetTimeScale(0);  // a paused game keeps loading adverts
    AdsManager::RequestInterstitial();
    // Counted from the request: the first load fails at 0.5 s, the second starts at 2.5 s and
    // fails at 3 s, the third starts at 6 s and is ready at 6.5 s. The waits stop at 0.6, 2.1,
    // 2.7, 3.2, 5.7, 6.3 and 6.8 s, on either side of those moments.
    Wait(0.6);  // fails after 0.5 s: the next try 2 s later
    EXPECT_EQ(handler->FailedLoadsInRow(AdKind::Interstitial), 1);
    Wait(1.5);
    EXPECT_EQ(Network().LoadsStarted(AdKind::Interstitial), 1);
    Wait(0.6);
    EXPECT_EQ(Network().LoadsStarted(AdKind::Interstitial), 2);
    Wait(0.5);  // the second fails: 3 s to the third
    EXPECT_EQ(handler->FailedLoadsInRow(AdKind::Interstitial), 2);
    // Changed between two loads so that the third succeeds and brings the failure count back to 0.
    Network().SetLoadFailRate(0);
    Wait(2.5);
    EXPECT_EQ(Network().LoadsStarted(AdKind::Interstitial), 2);
    Wait(0.6);
    EXPECT_EQ(Network().LoadsStarted(AdKind::Interstitial), 3);
    Wait(0.5);
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    EXPECT_EQ(handler->FailedLoadsInRow(AdKind::Interstitial), 0);
    // The time scale is global and would stay at 0 for later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(NetworkAHandlerTest, ARewardedVideoAnswersOnceTrueWhenWatchedAndFalseWhenClosedEarly) {
    StartNetwork(0, 0);
    Wait(1.7);
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    int rewards = 0;
    AdsManager::OnRewardedAdReceivedRewardEvent().Add([&] { ++rewards; });
    Answers answers;

    AdsManager::ShowRewardBasedVideo(answers.Record());
    Wait(4.9);
    EXPECT_TRUE(answers.values.empty());
    Wait(0.2);  // watched to the end
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    Wait(0.6);  // the next one was requested as the video closed
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());

    AdsManager::ShowRewardBasedVideo(answers.Record());
    Wait(1);
    Network().CloseShowingAd();
    Wait(0.1);
    EXPECT_EQ(answers.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(rewards, 1);
    // The close holds interstitials back like any other.
    EXPECT_GT(AdsManager::LastInterstitialTime(), platform->UnixTime() + 29);
}

TEST_F(NetworkAHandlerTest, AnInterstitialAnswersWhetherItWasDisplayedWhenItCloses) {
    StartNetwork(0, 0);
    Wait(1.7);
    // Past the 40 s limit after the start, which would otherwise refuse the interstitial.
    ClockAt(100);
    Answers answers;
    AdsManager::ShowInterstitial(answers.Record());
    Wait(5.1);
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    // The tolerance covers the time between the close, at about 5 s, and the end of the 5.1 s
    // wait.
    EXPECT_NEAR(AdsManager::LastInterstitialTime(), platform->UnixTime() + 30, 0.2);
}

// Notifies from a thread of its own, as a real SDK may.
class ThreadedSdk : public AdsSdk {
public:
    void Initialize(const Config&, Listener l) override {
        listener = std::move(l);
        std::thread([this] { listener.onInitialized(); }).join();
    }
    void Load(AdKind kind, const std::string&, const AdRequest& request) override {
        lastRequest = request;
        requests[kind] = request;
        std::thread([this, kind] { listener.onLoaded(kind); }).join();
    }
    bool IsLoaded(AdKind kind) const override { return kind != AdKind::Banner; }
    void Show(AdKind) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    bool IsBannerVisible() const override { return false; }

    Listener listener;
    AdRequest lastRequest;
    std::map<AdKind, AdRequest> requests;  // the last of each kind
};

TEST_F(NetworkAHandlerTest, NotificationsFromAnotherThreadAreHandledOnTheMainThreadInTheFrame) {
    auto sdk = std::make_shared<ThreadedSdk>();
    StartNetwork(0, 0, false, sdk);
    EXPECT_FALSE(handler->IsInitialized());  // notified, not yet handled
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    AdsManager::OnInterstitialLoadedEvent().Add([&] { seen.push_back(std::this_thread::get_id()); });
    Wait(0.1);
    ASSERT_TRUE(handler->IsInitialized());
    AdsManager::RequestInterstitial();
    EXPECT_TRUE(seen.empty());
    Wait(0.1);
    EXPECT_EQ(seen, std::vector<std::thread::id>{main});
}

TEST_F(NetworkAHandlerTest, TheConsentAnswerTravelsWithLaterLoads) {
    auto sdk = std::make_shared<ThreadedSdk>();
    engine::Prefs::SetInt(AdsManager::GDPR_STATE_KEY, 1);
    StartNetwork(0, 0, false, sdk);
    Wait(0.1);
    AdsManager::RequestInterstitial();
    EXPECT_TRUE(sdk->lastRequest.consentAnswered);
    EXPECT_TRUE(sdk->lastRequest.personalised);
    AdsManager::SetGDPR(false);
    AdsManager::RequestInterstitial();
    EXPECT_FALSE(sdk->lastRequest.personalised);
    EXPECT_TRUE(handler->IsGDPRRequired());
}

// The SDK becomes ready a frame after it is started, so answers given in
// the same frame reach the handler while it is still starting.
TEST_F(NetworkAHandlerTest, TheLatestAnswerHoldsForLoadsAfterItEvenWhileTheNetworkIsStarting) {
    auto sdk = std::make_shared<ThreadedSdk>();
    auto network = std::make_shared<NetworkAHandler>();
    network->sdkFactory = [sdk](const AdsData&) { return sdk; };
    auto settings = Settings(AdvertisingModules::NetworkA);
    settings->gdprContainer.enableGDPR = true;
    Start(settings, false, {network});
    AdsManager::SetGDPR(true);  // starts the network
    AdsManager::SetGDPR(false);
    ASSERT_FALSE(network->IsInitialized());
    Wait(0.1);
    ASSERT_TRUE(network->IsInitialized());
    AdsManager::RequestRewardBasedVideo();
    EXPECT_EQ(engine::Prefs::GetInt(AdsManager::GDPR_STATE_KEY, -1), 0);
    EXPECT_TRUE(sdk->lastRequest.consentAnswered);
    EXPECT_FALSE(sdk->lastRequest.personalised);
}

// A launch after earlier runs: whatever was stored is what every load carries.
TEST_F(NetworkAHandlerTest, EveryLoadOfALaunchCarriesTheAnswerStoredInAnEarlierRun) {
    struct Case {
        int stored;  // -1: never answered
        bool answered, personalised;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.stored);
        // A fresh launch: a new start-up object, the settings an earlier run left.
        scene.DestroyImmediate(host);
        host = scene.CreateObject("Initialiser");
        host->AddComponent<Zandrel::Tween>();
        engine::Prefs::Open({});
        if (c.stored >= 0) engine::Prefs::SetInt(AdsManager::GDPR_STATE_KEY, c.stored);
        auto sdk = std::make_shared<ThreadedSdk>();
        auto network = std::make_shared<NetworkAHandler>();
        network->sdkFactory = [sdk](const AdsData&) { return sdk; };
        auto settings = Settings(AdvertisingModules::NetworkA);
        settings->gdprContainer.enableGDPR = c.stored >= 0;  // unanswered: consent not asked for
        Start(settings, true, {network});
        Wait(1.5);  // the first adverts load
        sdk->requests.clear();
        AdsManager::RequestInterstitial();
        AdsManager::RequestRewardBasedVideo();
        AdsManager::ShowBanner();
        ASSERT_EQ(sdk->requests.size(), 3u);
        for (const auto& [kind, request] : sdk->requests) {
            EXPECT_EQ(request.consentAnswered, c.answered);
            EXPECT_EQ(request.personalised, c.personalised);
        }
    }
}

}  // namespace
}  // namespace adstest
