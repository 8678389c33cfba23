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
// Class-wide state for the whole run: the start-up module calls Init once.

#include <functional>
#include <map>
#include <memory>
#include <string>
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

    // Raised by the handlers.
    inline static engine::Event<> OnBannerAdLoadedEvent;
    inline static engine::Event<> OnBannerAdLoadFailedEvent;
    inline static engine::Event<> OnBannerAdClickedEvent;
    inline static engine::Event<> OnInterstitialLoadedEvent;
    inline static engine::Event<> OnInterstitialLoadFailedEvent;
    inline static engine::Event<> OnInterstitialHiddenEvent;
    inline static engine::Event<> OnInterstitialDisplayedEvent;
    inline static engine::Event<> OnInterstitialClickedEvent;
    inline static engine::Event<> OnRewardedAdLoadedEvent;
    inline static engine::Event<> OnRewardedAdLoadFailedEvent;
    inline static engine::Event<> OnRewardedAdDisplayedEvent;
    inline static engine::Event<> OnRewardedAdHiddenEvent;
    inline static engine::Event<> OnRewardedAdClickedEvent;
    inline static engine::Event<> OnRewardedAdReceivedRewardEvent;
    inline static engine::Event<AdvertisingModules> OnAdsModuleInitializedEvent;

    // Evaluated in the order added; the first false refuses.
    inline static std::vector<ReadyCondition> ExtraInterstitialReadyConditions;
    inline static std::vector<ReadyCondition> ExtraBannerReadyConditions;

    // Starts the facade with the module's settings and placeholder template.
    // `host` is the start-up object: the SDK module runs its frame work there.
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
    static std::shared_ptr<const AdsData> Settings() { return settings; }

    // Consent: stores the answer and sets up or informs the active modules.
    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();
    // The settings require consent and the player has not answered yet.
    static bool IsConsentAwaited();

    // The facade has started.
    static bool IsStarted() { return isModuleInitialized; }
    // Unix seconds before which no interstitial shows.
    static double LastInterstitialTime() { return lastInterstitialTime; }
    // The handler of an active module, or nullptr.
    static AdvertisingHandler* ActiveHandler(AdvertisingModules module);
    // The active modules in the order they are initialised and told of consent.
    static std::vector<AdvertisingModules> ActiveModules();
    static const std::shared_ptr<AdsManagerInitModule>& StartupModule() { return initModule; }
    static engine::SceneObject* HostObject() { return host.Get(); }

    // Serves `module` with `handler` in place of the built-in one (a host's
    // own SDK binding, a test's stand-in). Takes effect at the next Init.
    static void SetHandler(AdvertisingModules module, std::shared_ptr<AdvertisingHandler> handler);
    // Ends the facade: handlers, events, conditions and state go; the next
    // Init starts afresh with the built-in handlers.
    static void Shutdown();

private:
    static double Now();
    static bool SystemLogs();
    static std::vector<std::shared_ptr<AdvertisingHandler>>& Handlers();
    static void SetUpDummy();
    static bool CheckConditions(const std::vector<ReadyCondition>& conditions, const char* label);

    inline static bool isForcedAdEnabled = false;
    inline static bool isModuleInitialized = false;
    inline static std::shared_ptr<const AdsData> settings;
    inline static std::string dummyCanvasTemplate;
    inline static double lastInterstitialTime = 0;
    inline static std::map<AdvertisingModules, std::shared_ptr<AdvertisingHandler>> advertisingActiveModules;
    inline static std::shared_ptr<AdsManagerInitModule> initModule;
    inline static engine::ObjectRef host;
};

}  // namespace Zandrel
