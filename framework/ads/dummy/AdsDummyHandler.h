/*
 * Turns advert requests into panel switches on an attached controller and keeps each show's
 * callback until a button press answers it. SetDummyController wires the buttons back to this
 * handler; it has to come before Init for the banner to be placed, since Init passes the settings
 * only to a controller already attached. A stored callback doubles as the mark that its panel is
 * up, so a second request meanwhile is answered false.
 */
#pragma once
// The placeholder module: in-game panels instead of real adverts. Its
// adverts load at once and stay loaded; a panel's buttons end each show.

#include "engine/core/SceneObject.h"
#include "framework/ads/AdvertisingHandler.h"

namespace Zandrel {

class AdsDummyController;

class AdsDummyHandler : public AdvertisingHandler {
public:
    AdsDummyHandler() : AdvertisingHandler(AdvertisingModules::Dummy) {}

    void SetDummyController(AdsDummyController* controller);
    AdsDummyController* DummyController() const { return controller.Get(); }

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() override { return false; }
    void SetGDPR(bool /*state*/) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }
    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override { return isRewardVideoLoaded; }
    std::string GetBannerID() override { return "dummyBanner"; }
    std::string GetInterstitialID() override { return "dummyInterstitial"; }
    std::string GetRewardedVideoID() override { return "dummyRewardedVideo"; }

    bool IsBannerShown() const override;
    bool IsInterstitialShowing() const override;
    bool IsRewardedVideoShowing() const override;

private:
    void OnInterstitialClosed();
    void OnRewardedVideoClosed(bool hasReward);

    // Looked up again at each use; when it yields null, shows are answered false and banner calls
    // do nothing.
    engine::Ref<AdsDummyController> controller;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Zandrel
