#pragma once
// One advertising module behind the facade. Minimal form: the show and
// loaded operations the facade forwards to; initialisation, banners, consent
// and requests come with the advertising service.

#include <functional>

namespace Zandrel {

enum class AdvertisingModules { Disable = 0, Dummy = 1, NetworkA = 2, NetworkB = 3 };

class AdvertisingHandler {
public:
    // True only when the player earned the reward.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;
    using InterstitialCallback = std::function<void(bool isDisplayed)>;

    virtual ~AdvertisingHandler() = default;

    virtual bool IsInterstitialLoaded() = 0;
    // Calls back once the interstitial closes.
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    // Calls back exactly once per show.
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
};

}  // namespace Zandrel
