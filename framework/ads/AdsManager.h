#pragma once
// The facade through which the game shows adverts. Minimal form: no module
// is set up, so every request is refused through its callback at once; a
// handler put in with SetModuleHandler serves that module (tests, and the
// placeholder and SDK modules when they come).

#include <map>
#include <memory>

#include "framework/ads/AdvertisingHandler.h"

namespace Zandrel {

class AdsManager {
public:
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;

    // The modules chosen for interstitials and rewarded videos.
    inline static AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    inline static AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;

    static void ShowRewardBasedVideo(RewardedVideoCallback callback);
    static void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback);
    // `callback` may be empty.
    static void ShowInterstitial(InterstitialCallback callback);
    static void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);

    // nullptr takes the module out again.
    static void SetModuleHandler(AdvertisingModules module, std::shared_ptr<AdvertisingHandler> handler);

private:
    static AdvertisingHandler* ActiveHandler(AdvertisingModules module);

    inline static std::map<AdvertisingModules, std::shared_ptr<AdvertisingHandler>> handlers;
};

}  // namespace Zandrel
