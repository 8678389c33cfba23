#pragma once
// What the NetworkA module needs of a mobile advertising SDK. A phone build
// binds the real SDK behind this interface; elsewhere SimulatedAdsNetwork
// stands in. An SDK may notify from any thread: the handler moves every
// notification onto the main thread before it acts on it.

#include <functional>
#include <string>

#include "framework/ads/AdsData.h"

namespace Zandrel {

class AdsSdk {
public:
    enum class AdKind { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

    struct Config {
        bool testMode = false;
        AdsData::NetworkAContainer::BannerSize bannerSize = AdsData::NetworkAContainer::BannerSize::Banner;
        BannerPosition bannerPosition = BannerPosition::Bottom;
    };

    // Carried by every load, so adverts follow the player's consent answer.
    struct AdRequest {
        bool consentAnswered = false;
        bool personalised = false;  // consent given
        bool testMode = false;
    };

    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(AdKind)> onLoaded;
        std::function<void(AdKind, std::string error)> onLoadFailed;
        std::function<void(AdKind)> onDisplayed;
        std::function<void(AdKind)> onDisplayFailed;
        std::function<void(AdKind)> onClicked;
        std::function<void(AdKind)> onHidden;
        std::function<void()> onRewardEarned;
    };

    AdsSdk() = default;
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;
    virtual ~AdsSdk() = default;

    // Calls onInitialized once ready.
    virtual void Initialize(const Config& config, Listener listener) = 0;
    // Ends in onLoaded or onLoadFailed.
    virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // A full-screen advert: onDisplayed (or onDisplayFailed), then onHidden
    // when it closes; a rewarded one that was watched sends onRewardEarned first.
    // The banner: shown at the configured edge once loaded.
    virtual void Show(AdKind kind) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerVisible() const = 0;
    // Time for an SDK driven by the game's frames (the simulation); others ignore it.
    virtual void Update(float /*unscaledSeconds*/) {}
};

}  // namespace Zandrel
