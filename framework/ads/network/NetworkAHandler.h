#pragma once
// The module backed by the advertising SDK. Every SDK notification is moved
// onto the main thread and handled there in the frame work of the start-up
// object (NetworkAPump). After the n-th failed load of a kind in a row it
// loads again n + 1 seconds later (unscaled); a load that succeeds starts the
// count again. After a full-screen advert closes the next one is requested.

#include <array>
#include <functional>
#include <memory>

#include "framework/ads/AdvertisingHandler.h"
#include "framework/ads/network/AdsSdk.h"
#include "framework/ads/network/MainThreadQueue.h"

namespace Zandrel {

class NetworkAHandler : public AdvertisingHandler {
public:
    using AdKind = AdsSdk::AdKind;
    using SdkFactory = std::function<std::shared_ptr<AdsSdk>(const AdsData& settings)>;

    NetworkAHandler() : AdvertisingHandler(AdvertisingModules::NetworkA) {}

    // The SDK Init binds; none gives the simulated network.
    SdkFactory sdkFactory;

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() override { return true; }
    // Later loads carry the answer.
    void SetGDPR(bool state) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override { Load(AdKind::Interstitial); }
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return IsLoaded(AdKind::Interstitial); }
    void RequestRewardedVideo() override { Load(AdKind::RewardedVideo); }
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override { return IsLoaded(AdKind::RewardedVideo); }
    std::string GetBannerID() override;
    std::string GetInterstitialID() override;
    std::string GetRewardedVideoID() override;

    bool IsBannerShown() const override { return sdk && sdk->IsBannerVisible(); }
    bool IsInterstitialShowing() const override { return static_cast<bool>(interstitialCallback); }
    bool IsRewardedVideoShowing() const override { return static_cast<bool>(rewardedVideoCallback); }

    // One frame of work, on the main thread: the SDK's time, its
    // notifications, the loads due again.
    void Pump(float unscaledSeconds);

    AdsSdk* Sdk() const { return sdk.get(); }
    const AdsSdk::AdRequest& Request() const { return request; }
    int FailedLoadsInRow(AdKind kind) const { return failedLoads[static_cast<size_t>(kind)]; }

private:
    const AdsData::NetworkAContainer::AdUnits& Units() const;
    std::string UnitId(AdKind kind);
    AdsSdk::Listener MakeListener();
    bool IsLoaded(AdKind kind) const { return isInitialized && sdk && sdk->IsLoaded(kind); }
    void Load(AdKind kind);
    // The consent answer in the settings store, for the loads from now on.
    void TakeStoredAnswer();
    bool SystemLogs() const { return adsSettings && adsSettings->systemLogs; }

    void OnInitialized();
    void OnLoaded(AdKind kind);
    void OnLoadFailed(AdKind kind, const std::string& error);
    void OnDisplayed(AdKind kind);
    void OnDisplayFailed(AdKind kind);
    void OnClicked(AdKind kind);
    void OnHidden(AdKind kind);
    void OnRewardEarned();

    std::shared_ptr<AdsSdk> sdk;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    AdsSdk::AdRequest request;
    std::array<int, 3> failedLoads{};
    std::array<double, 3> retryAt{-1, -1, -1};
    double clock = 0;
    bool initializing = false;
    bool bannerWanted = false;
};

}  // namespace Zandrel
