#include "framework/ads/dummy/AdsDummyHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/dummy/AdsDummyController.h"

namespace Zandrel {

void AdsDummyHandler::SetDummyController(AdsDummyController* dummyController) {
    controller = dummyController;
    if (!dummyController) return;
    // The panels may outlive the handler (a facade shut down while its scene runs on).
    std::weak_ptr<AdvertisingHandler> self = weak_from_this();
    dummyController->onInterstitialClosed = [self] {
        if (auto handler = std::static_pointer_cast<AdsDummyHandler>(self.lock())) handler->OnInterstitialClosed();
    };
    dummyController->onRewardedVideoClosed = [self](bool hasReward) {
        if (auto handler = std::static_pointer_cast<AdsDummyHandler>(self.lock()))
            handler->OnRewardedVideoClosed(hasReward);
    };
}

void AdsDummyHandler::Init(std::shared_ptr<const AdsData> settings) {
    adsSettings = std::move(settings);
    isInitialized = true;
    if (adsSettings && adsSettings->systemLogs)
        engine::Log::Info("[AdsManager]: Module " + ToString(moduleType) + " has initialized!");
    if (AdsDummyController* c = controller.Get()) c->Init(adsSettings);
    AdsManager::OnAdsModuleInitializedEvent().Invoke(moduleType);
}

void AdsDummyHandler::ShowBanner() {
    if (AdsDummyController* c = controller.Get()) c->ShowBanner();
}

void AdsDummyHandler::HideBanner() {
    if (AdsDummyController* c = controller.Get()) c->HideBanner();
}

void AdsDummyHandler::RequestInterstitial() {
    isInterstitialLoaded = true;
    AdsManager::OnInterstitialLoadedEvent().Invoke();
}

void AdsDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnRewardedAdLoadedEvent().Invoke();
}

// Without panels, or with one already up, nothing can be shown: the request
// is answered false at once rather than left waiting for a button that will
// never be pressed, and the show in progress keeps its own callback.
void AdsDummyHandler::ShowInterstitial(InterstitialCallback callback) {
    AdsDummyController* c = controller.Get();
    if (!c || interstitialCallback) {
        if (callback) callback(false);
        return;
    }
    // An empty callback still marks the panel as up.
    interstitialCallback = callback ? std::move(callback) : [](bool) {};
    c->ShowInterstitial();
    AdsManager::OnInterstitialDisplayedEvent().Invoke();
}

void AdsDummyHandler::ShowRewardedVideo(RewardedVideoCallback callback) {
    AdsDummyController* c = controller.Get();
    if (!c || rewardedVideoCallback) {
        if (callback) callback(false);
        return;
    }
    rewardedVideoCallback = callback ? std::move(callback) : [](bool) {};
    c->ShowRewardedVideo();
    AdsManager::OnRewardedAdDisplayedEvent().Invoke();
}

void AdsDummyHandler::OnInterstitialClosed() {
    InterstitialCallback callback = std::exchange(interstitialCallback, nullptr);
    if (!callback) return;  // a stray press on a panel that is not up
    callback(true);
    // The callback may have put up the next one already.
    if (AdsDummyController* c = controller.Get(); c && !interstitialCallback) c->CloseInterstitial();
    AdsManager::OnInterstitialHiddenEvent().Invoke();
}

void AdsDummyHandler::OnRewardedVideoClosed(bool hasReward) {
    RewardedVideoCallback callback = std::exchange(rewardedVideoCallback, nullptr);
    if (!callback) return;
    callback(hasReward);
    if (AdsDummyController* c = controller.Get(); c && !rewardedVideoCallback) c->CloseRewardedVideo();
    AdsManager::OnRewardedAdHiddenEvent().Invoke();
}

bool AdsDummyHandler::IsBannerShown() const {
    const AdsDummyController* c = controller.Get();
    return c && c->IsBannerShown();
}

bool AdsDummyHandler::IsInterstitialShowing() const { return static_cast<bool>(interstitialCallback); }

bool AdsDummyHandler::IsRewardedVideoShowing() const { return static_cast<bool>(rewardedVideoCallback); }

}  // namespace Zandrel
