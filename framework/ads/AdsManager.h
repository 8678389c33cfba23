#pragma once
// The facade through which the game shows banner, interstitial and rewarded
// adverts. The authored AdsData picks a module for each advert kind; the
// facade decides whether an advert may show (module active and initialised,
// advert loaded, the interstitial time rule), forwards to the module's
// handler and reports the outcome through the request's callback, always on
// the main thread. A refusal calls back false at once; nothing is queued.
//
//   AdsManager::ShowRewardBasedVideo([](bool hasReward) { if (hasReward) GiveCoins(); });
//   AdsManager::ShowInterstitial(nullptr);
//
// The operations reach the run's advertising service (AdsService), which
// the start-up module's Init puts on the start-up object; with none they
// answer as a service that never started (every advert refused; said once).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "framework/ads/AdsData.h"
#include "framework/ads/AdvertisingHandler.h"

namespace Zandrel {

class AdsManagerInitModule;

class AdsManager {
public:
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using ReadyCondition = std::function<bool()>;

    // The player's consent answer in the platform's settings store: 1 given, 0 refused, absent unanswered.
    static constexpr const char* GDPR_STATE_KEY = "GDPR_STATE";

    // Raised by the handlers; the current service's.
    static engine::Event<>& OnBannerAdLoadedEvent();
    static engine::Event<>& OnBannerAdLoadFailedEvent();
    static engine::Event<>& OnBannerAdClickedEvent();
    static engine::Event<>& OnInterstitialLoadedEvent();
    static engine::Event<>& OnInterstitialLoadFailedEvent();
    static engine::Event<>& OnInterstitialHiddenEvent();
    static engine::Event<>& OnInterstitialDisplayedEvent();
    static engine::Event<>& OnInterstitialClickedEvent();
    static engine::Event<>& OnRewardedAdLoadedEvent();
    static engine::Event<>& OnRewardedAdLoadFailedEvent();
    static engine::Event<>& OnRewardedAdDisplayedEvent();
    static engine::Event<>& OnRewardedAdHiddenEvent();
    static engine::Event<>& OnRewardedAdClickedEvent();
    static engine::Event<>& OnRewardedAdReceivedRewardEvent();
    static engine::Event<AdvertisingModules>& OnAdsModuleInitializedEvent();

    // Evaluated in the order added; the first false refuses.
    static std::vector<ReadyCondition>& ExtraInterstitialReadyConditions();
    static std::vector<ReadyCondition>& ExtraBannerReadyConditions();

    // Starts the run's service with the module's settings, handlers and
    // placeholder template, on `host`, the start-up object, which keeps it
    // (the SDK module runs its frame work there). A second start is refused.
    static void Init(const std::shared_ptr<AdsManagerInitModule>& module, engine::SceneObject* host);
    static void InitModules();
    static void InitModule(AdvertisingModules module);
    // Chosen for at least one advert kind.
    static bool IsModuleEnabled(AdvertisingModules module);
    // Enabled and served by a handler.
    static bool IsModuleActive(AdvertisingModules module);
    static bool IsModuleInititalized(AdvertisingModules module);

    // Neither the forced-adverts switch nor the time rule applies to rewarded videos.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback);
    static void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback);
    // `callback` may be empty.
    static void ShowInterstitial(InterstitialCallback callback);
    static void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);

    static void RequestInterstitial();
    static void RequestInterstitial(AdvertisingModules module);
    static void RequestRewardBasedVideo();
    static void RequestRewardBasedVideo(AdvertisingModules module);
    static bool IsInterstitialLoaded();
    static bool IsInterstitialLoaded(AdvertisingModules module);
    static bool IsRewardBasedVideoLoaded();
    static bool IsRewardBasedVideoLoaded(AdvertisingModules module);

    static void ShowBanner();
    static void ShowBanner(AdvertisingModules module);
    static void HideBanner();
    static void HideBanner(AdvertisingModules module);
    static void DestroyBanner();
    static void DestroyBanner(AdvertisingModules module);

    // Whether banners and interstitials are to be shown.
    static bool IsForcedAdEnabled(bool useCachedValue = true);
    static void ResetInterstitialDelayTime();
    static bool CheckInterstitialTime();
    static bool CheckExtraInterstitialCondition();
    static bool CheckExtraBannerCondition();

    // The authored settings; none before Init.
    static std::shared_ptr<const AdsData> Settings();

    // Consent: stores the answer and sets up or informs the active modules.
    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();
    // The settings require consent and the player has not answered yet.
    static bool IsConsentAwaited();

    // The service has started.
    static bool IsStarted();
    // Unix seconds before which no interstitial shows.
    static double LastInterstitialTime();
    // The handler of an active module, or nullptr.
    static AdvertisingHandler* ActiveHandler(AdvertisingModules module);
    // The active modules in the order they are initialised and told of consent.
    static std::vector<AdvertisingModules> ActiveModules();
    static std::shared_ptr<AdsManagerInitModule> StartupModule();
    static engine::SceneObject* HostObject();

    // Ends the run's service now (the start-up object's end does it too):
    // handlers, events, conditions and state go with it, and the next Init
    // starts afresh.
    static void Shutdown();
};

}  // namespace Zandrel
