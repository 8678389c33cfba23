#pragma once
// One advertising module behind the facade. AdsManager decides whether an
// advert may show and forwards to the handler of the module; the handler
// raises the facade's events as its adverts load, show and close, and calls
// each show's callback exactly once, on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/AdsData.h"
#include "framework/ads/AdvertisingModules.h"

namespace Zandrel {

class AdvertisingHandler : public std::enable_shared_from_this<AdvertisingHandler> {
public:
    // True only when the player earned the reward.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;
    using InterstitialCallback = std::function<void(bool isDisplayed)>;

    explicit AdvertisingHandler(AdvertisingModules module) : moduleType(module) {}
    AdvertisingHandler(const AdvertisingHandler&) = delete;
    AdvertisingHandler& operator=(const AdvertisingHandler&) = delete;
    virtual ~AdvertisingHandler() = default;

    AdvertisingModules ModuleType() const { return moduleType; }
    bool IsInitialized() const { return isInitialized; }

    virtual void Init(std::shared_ptr<const AdsData> adsSettings) = 0;
    // Consent: does the module need the player's answer, and the answer.
    virtual bool IsGDPRRequired() = 0;
    virtual void SetGDPR(bool state) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    // Calls back once the interstitial has closed (or could not show).
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    // Calls back exactly once per show.
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual std::string GetBannerID() = 0;
    virtual std::string GetInterstitialID() = 0;
    virtual std::string GetRewardedVideoID() = 0;

    // What the player sees now (the state dump reports it).
    virtual bool IsBannerShown() const { return false; }
    virtual bool IsInterstitialShowing() const { return false; }
    virtual bool IsRewardedVideoShowing() const { return false; }

protected:
    AdvertisingModules moduleType;
    std::shared_ptr<const AdsData> adsSettings;
    RewardedVideoCallback rewardedVideoCallback;
    InterstitialCallback interstitialCallback;
    bool isInitialized = false;
};

}  // namespace Zandrel
