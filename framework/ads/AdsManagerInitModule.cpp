/*
 * Starts the advert facade, then polls until the chosen modules are ready and asks for the first
 * adverts. Start calls AdsManager::Init before the task begins, because LoadAds reads settings and
 * module states through the facade. The task repeats LoadAds with growing pauses, sharing
 * initAttemps and isFirstAdLoaded with ResumeFirstAds, which can launch it again after it gives
 * up.
 */
#include "framework/ads/AdsManagerInitModule.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/startup/Initialiser.h"
#include "framework/tween/Tween.h"

namespace Zandrel {

void AdsManagerInitModule::CreateComponent(Initialiser& initialiser) { Start(&initialiser.object()); }

// The module must already be owned by a shared_ptr, since shared_from_this is called here. Both
// progress fields are reset first, so a repeated start counts from zero.
void AdsManagerInitModule::Start(engine::SceneObject* startupObject) {
    initAttemps = 0;
    isFirstAdLoaded = false;
    AdsManager::Init(std::static_pointer_cast<AdsManagerInitModule>(shared_from_this()), startupObject);
    if (loadAdOnStart) StartFirstAdsTask();
}

void AdsManagerInitModule::StartFirstAdsTask() {
    // The task runs on the tween runner's object, which lives for the whole run.
    if (!Tween::instance || !Tween::instance->object().ActiveInHierarchy()) {
        engine::Log::Error("[AdsManager]: First ads can't be loaded: there is no tween runner");
        return;
    }
    // The task holds its own shared_ptr, which keeps the module alive across the waits; the stored
    // handle lets StopFirstAds end it.
    firstAdsTask = Tween::instance->StartTask(
        FirstAdsTask(std::static_pointer_cast<AdsManagerInitModule>(shared_from_this())));
}

void AdsManagerInitModule::ResumeFirstAds() {
    // A task still waiting is left alone, as its next try will see the new state. Otherwise the
    // full number of attempts is granted again.
    if (!loadAdOnStart || isFirstAdLoaded || firstAdsTask.IsRunning()) return;
    initAttemps = 0;
    StartFirstAdsTask();
}

engine::Task AdsManagerInitModule::FirstAdsTask(std::shared_ptr<AdsManagerInitModule> module) {
    co_await engine::WaitSeconds(1);
    while (!module->LoadAds()) {
        // The counter holds completed waits, so the failed try just made is number initAttemps +
        // 1. With 30 attempts the pauses are 1 to 29 s, and the 30th failure, at a counter of 29,
        // stops the task about 436 s after it began, counting the first second.
        if (module->initAttemps + 1 >= INIT_ATTEMPTS_AMOUNT) {
            module->initAttemps = INIT_ATTEMPTS_AMOUNT;
            engine::Log::Warning("[AdsManager]: First ads haven't loaded after " +
                                 std::to_string(INIT_ATTEMPTS_AMOUNT) + " attempts; no more tries");
            co_return;
        }
        co_await engine::WaitSeconds(static_cast<float>(module->initAttemps + 1));
        ++module->initAttemps;
    }
    const auto settings = AdsManager::Settings();
    if (settings && settings->systemLogs) engine::Log::Info("[AdsManager]: First ads have loaded!");
}

bool AdsManagerInitModule::LoadAds() {
    if (isFirstAdLoaded) return true;
    if (AdsManager::IsConsentAwaited()) return false;
    const std::shared_ptr<const AdsData> s = AdsManager::Settings();
    if (!s) return false;
    // A kind whose module has no handler stays inactive; it must not hold back the others.
    for (AdvertisingModules type : {s->bannerType, s->interstitialType, s->rewardedVideoType})
        if (type != AdvertisingModules::Disable && AdsManager::IsModuleActive(type) &&
            !AdsManager::IsModuleInititalized(type))
            return false;

    if (s->rewardedVideoType != AdvertisingModules::Disable) AdsManager::RequestRewardBasedVideo();
    // The placeholder's rewarded video is asked for by name (the level-complete
    // screen's x3 offer) whichever module serves the others.
    if (s->rewardedVideoType != AdvertisingModules::Dummy && AdsManager::IsModuleActive(AdvertisingModules::Dummy))
        AdsManager::RequestRewardBasedVideo(AdvertisingModules::Dummy);
    if (AdsManager::IsForcedAdEnabled(false)) {
        if (s->interstitialType != AdvertisingModules::Disable) AdsManager::RequestInterstitial();
        if (s->bannerType != AdvertisingModules::Disable) AdsManager::ShowBanner();
    }
    // Records that the requests were made, not that an advert has arrived; later calls return at
    // the top and request nothing twice.
    isFirstAdLoaded = true;
    return true;
}

}  // namespace Zandrel
