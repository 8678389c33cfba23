#include "framework/ads/AdsManager.h"

#include <utility>

namespace Zandrel {

AdvertisingHandler* AdsManager::ActiveHandler(AdvertisingModules module) {
    auto it = handlers.find(module);
    return it == handlers.end() ? nullptr : it->second.get();
}

void AdsManager::SetModuleHandler(AdvertisingModules module, std::shared_ptr<AdvertisingHandler> handler) {
    if (handler)
        handlers[module] = std::move(handler);
    else
        handlers.erase(module);
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback) {
    ShowRewardBasedVideo(rewardedVideoType, std::move(callback));
}

void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    if (handler && handler->IsRewardedVideoLoaded()) {
        handler->ShowRewardedVideo(std::move(callback));
        return;
    }
    if (callback) callback(false);
}

void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    ShowInterstitial(interstitialType, std::move(callback));
}

void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    if (handler && handler->IsInterstitialLoaded()) {
        handler->ShowInterstitial(std::move(callback));
        return;
    }
    if (callback) callback(false);
}

}  // namespace Zandrel
