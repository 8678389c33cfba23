#pragma once
// The advertising service of one run: the state behind AdsManager's
// class-wide operations (the settings, the active modules and their
// handlers, the time rule, the events and ready conditions) and the rules
// themselves. AdsManager::Init makes it on the start-up object, which keeps
// it for the whole run (AdsServiceOwner); when that object goes, so does the
// service, its handlers' banners taken down. AdsManager reaches the current
// one; with none, an idle one that never started answers (every advert
// refused).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "framework/ads/AdsData.h"
#include "framework/ads/AdvertisingHandler.h"

namespace Zandrel {

class AdsManagerInitModule;

class AdsService {
public:
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using ReadyCondition = std::function<bool()>;

    AdsService() = default;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;
    ~AdsService();

    // The service of the run; nullptr before Start or once it has gone.
    static AdsService* Current() { return current; }

    // Becomes the current service and starts with the module's settings,
    // handlers and placeholder template. `host` is the start-up object: the
    // SDK module runs its frame work there and the placeholder panels live there.
    void Start(const std::shared_ptr<AdsManagerInitModule>& module, engine::SceneObject* host);

    engine::Event<> OnBannerAdLoadedEvent;
    engine::Event<> OnBannerAdLoadFailedEvent;
    engine::Event<> OnBannerAdClickedEvent;
    engine::Event<> OnInterstitialLoadedEvent;
    engine::Event<> OnInterstitialLoadFailedEvent;
    engine::Event<> OnInterstitialHiddenEvent;
    engine::Event<> OnInterstitialDisplayedEvent;
    engine::Event<> OnInterstitialClickedEvent;
    engine::Event<> OnRewardedAdLoadedEvent;
    engine::Event<> OnRewardedAdLoadFailedEvent;
    engine::Event<> OnRewardedAdDisplayedEvent;
    engine::Event<> OnRewardedAdHiddenEvent;
    engine::Event<> OnRewardedAdClickedEvent;
    engine::Event<> OnRewardedAdReceivedRewardEvent;
    engine::Event<AdvertisingModules> OnAdsModuleInitializedEvent;
    std::vector<ReadyCondition> ExtraInterstitialReadyConditions;
    std::vector<ReadyCondition> ExtraBannerReadyConditions;

    void InitModules();
    void InitModule(AdvertisingModules module);
    bool IsModuleEnabled(AdvertisingModules module) const;
    bool IsModuleActive(AdvertisingModules module) const;
    bool IsModuleInititalized(AdvertisingModules module) const;

    void ShowRewardBasedVideo(RewardedVideoCallback callback);
    void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback);
    void ShowInterstitial(InterstitialCallback callback);
    void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);
    void RequestInterstitial();
    void RequestInterstitial(AdvertisingModules module);
    void RequestRewardBasedVideo();
    void RequestRewardBasedVideo(AdvertisingModules module);
    bool IsInterstitialLoaded() const;
    bool IsInterstitialLoaded(AdvertisingModules module) const;
    bool IsRewardBasedVideoLoaded() const;
    bool IsRewardBasedVideoLoaded(AdvertisingModules module) const;
    void ShowBanner();
    void ShowBanner(AdvertisingModules module);
    void HideBanner();
    void HideBanner(AdvertisingModules module);
    void DestroyBanner();
    void DestroyBanner(AdvertisingModules module);

    bool IsForcedAdEnabled() const { return isForcedAdEnabled; }
    void ResetInterstitialDelayTime();
    bool CheckInterstitialTime() const;
    bool CheckExtraInterstitialCondition() const;
    bool CheckExtraBannerCondition() const;

    const std::shared_ptr<const AdsData>& Settings() const { return settings; }
    void SetGDPR(bool state);
    bool IsConsentAwaited() const;

    bool IsStarted() const { return isModuleInitialized; }
    double LastInterstitialTime() const { return lastInterstitialTime; }
    AdvertisingHandler* ActiveHandler(AdvertisingModules module) const;
    std::vector<AdvertisingModules> ActiveModules() const;
    const std::shared_ptr<AdsManagerInitModule>& StartupModule() const { return initModule; }
    engine::SceneObject* HostObject() const { return host.Get(); }

private:
    bool SystemLogs() const { return settings && settings->systemLogs; }
    void SetUpDummy();
    bool CheckConditions(const std::vector<ReadyCondition>& conditions, const char* label) const;

    inline static AdsService* current = nullptr;

    bool isForcedAdEnabled = false;
    bool isModuleInitialized = false;
    std::shared_ptr<const AdsData> settings;
    std::string dummyCanvasTemplate;
    double lastInterstitialTime = 0;
    // The placeholder's and the SDK module's, or the module's stand-ins for them.
    std::vector<std::shared_ptr<AdvertisingHandler>> handlers;
    std::map<AdvertisingModules, std::shared_ptr<AdvertisingHandler>> advertisingActiveModules;
    std::shared_ptr<AdsManagerInitModule> initModule;
    engine::ObjectRef host;
};

// Keeps the run's advertising service on the start-up object.
class AdsServiceOwner : public engine::Component {
public:
    std::unique_ptr<AdsService> service;
    void OnDestroy() override { service.reset(); }
};

}  // namespace Zandrel
