/*
 * Static front for the advertising service: nearly every call is forwarded to the current
 * AdsService, which holds the events, the ready conditions and the state. Init creates that
 * service and hands it to an owner component on the start-up object; Shutdown finds it again
 * through that object and releases it. With no current service, calls land on a fallback that was
 * never started, so callers need no null checks. Only the two consent reads bypass the service and
 * go straight to the preferences.
 */
#include "framework/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/AdsService.h"

namespace Zandrel {
namespace {

// Keeps the missing-service warning to one line until Init next creates a service.
bool g_missingReported = false;

// The run's service, or one that never started: it refuses every advert.
AdsService& Service() {
    if (AdsService* service = AdsService::Current()) return *service;
    // Static because callers receive references into it, just as they do with the running service,
    // so it must outlive the call.
    static AdsService none;
    if (!g_missingReported) {
        g_missingReported = true;
        engine::Log::Warning("[AdsManager]: There is no advertising service; adverts are refused");
    }
    return none;
}

}  // namespace

void AdsManager::Init(const std::shared_ptr<AdsManagerInitModule>& module, engine::SceneObject* host) {
    // A second Init leaves the running service and its start-up module as they are; to change
    // them, Shutdown has to come first.
    if (AdsService::Current()) {
        engine::Log::Warning("[AdsManager]: Module already exists!");
        return;
    }
    if (!host) {
        engine::Log::Error(
            "[AdsManager]: There is no start-up object to keep the service on; adverts stay off");
        return;
    }
    // Rearms the warning, so calls made after a later Shutdown are reported once more.
    g_missingReported = false;
    auto* owner = host->GetComponent<AdsServiceOwner>();
    // Shutdown empties the owner but leaves the component in place, so starting again on the same
    // object reuses it.
    if (!owner) owner = host->AddComponent<AdsServiceOwner>();
    owner->service = std::make_unique<AdsService>();
    // The owner holds the service before Start runs, so its lifetime is already settled whatever
    // Start sets off.
    owner->service->Start(module, host);
}

void AdsManager::Shutdown() {
    AdsService* service = AdsService::Current();
    if (!service) return;
    engine::SceneObject* host = service->HostObject();
    // Released only if the owner still holds this very service; without a host or an owner
    // component nothing is destroyed. After the reset the local service pointer dangles and must
    // not be used.
    if (auto* owner = host ? host->GetComponent<AdsServiceOwner>() : nullptr;
        owner && owner->service.get() == service)
        owner->service.reset();
}

// This and the event accessors below return a reference into the service of the moment. A handler
// added before Init sits on the fallback and is not carried over, so subscribe after Init, and
// again after a Shutdown and a new Init.
engine::Event<>& AdsManager::OnBannerAdLoadedEvent() {
    return Service().OnBannerAdLoadedEvent;
}
engine::Event<>& AdsManager::OnBannerAdLoadFailedEvent() {
    return Service().OnBannerAdLoadFailedEvent;
}
engine::Event<>& AdsManager::OnBannerAdClickedEvent() {
    return Service().OnBannerAdClickedEvent;
}
engine::Event<>& AdsManager::OnInterstitialLoadedEvent() {
    return Service().OnInterstitialLoadedEvent;
}
engine::Event<>& AdsManager::OnInterstitialLoadFailedEvent() {
    return Service().OnInterstitialLoadFailedEvent;
}
engine::Event<>& AdsManager::OnInterstitialHiddenEvent() {
    return Service().OnInterstitialHiddenEvent;
}
engine::Event<>& AdsManager::OnInterstitialDisplayedEvent() {
    return Service().OnInterstitialDisplayedEvent;
}
engine::Event<>& AdsManager::OnInterstitialClickedEvent() {
    return Service().OnInterstitialClickedEvent;
}
engine::Event<>& AdsManager::OnRewardedAdLoadedEvent() {
    return Service().OnRewardedAdLoadedEvent;
}
engine::Event<>& AdsManager::OnRewardedAdLoadFailedEvent() {
    return Service().OnRewardedAdLoadFailedEvent;
}
engine::Event<>& AdsManager::OnRewardedAdDisplayedEvent() {
    return Service().OnRewardedAdDisplayedEvent;
}
engine::Event<>& AdsManager::OnRewardedAdHiddenEvent() {
    return Service().OnRewardedAdHiddenEvent;
}
engine::Event<>& AdsManager::OnRewardedAdClickedEvent() {
    return Service().OnRewardedAdClickedEvent;
}
engine::Event<>& AdsManager::OnRewardedAdReceivedRewardEvent() {
    return Service().OnRewardedAdReceivedRewardEvent;
}
engine::Event<AdvertisingModules>& AdsManager::OnAdsModuleInitializedEvent() {
    return Service().OnAdsModuleInitializedEvent;
}
// The list itself is handed out, so callers add or remove conditions in place. Do not keep the
// reference past Shutdown, which destroys the list with its service.
std::vector<AdsManager::ReadyCondition>& AdsManager::ExtraInterstitialReadyConditions() {
    return Service().ExtraInterstitialReadyConditions;
}
std::vector<AdsManager::ReadyCondition>& AdsManager::ExtraBannerReadyConditions() {
    return Service().ExtraBannerReadyConditions;
}

void AdsManager::InitModules() {
    Service().InitModules();
}
void AdsManager::InitModule(AdvertisingModules module) {
    Service().InitModule(module);
}
bool AdsManager::IsModuleEnabled(AdvertisingModules module) {
    return Service().IsModuleEnabled(module);
}
bool AdsManager::IsModuleActive(AdvertisingModules module) {
    return Service().IsModuleActive(module);
}
bool AdsManager::IsModuleInititalized(AdvertisingModules module) {
    return Service().IsModuleInititalized(module);
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback) {
    // The callback is moved on and nothing of it stays here; whether and when it runs is up to the
    // service.
    Service().ShowRewardBasedVideo(std::move(callback));
}
void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback) {
    Service().ShowRewardBasedVideo(module, std::move(callback));
}
void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    Service().ShowInterstitial(std::move(callback));
}
void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    Service().ShowInterstitial(module, std::move(callback));
}
void AdsManager::RequestInterstitial() {
    Service().RequestInterstitial();
}
void AdsManager::RequestInterstitial(AdvertisingModules module) {
    Service().RequestInterstitial(module);
}
void AdsManager::RequestRewardBasedVideo() {
    Service().RequestRewardBasedVideo();
}
void AdsManager::RequestRewardBasedVideo(AdvertisingModules module) {
    Service().RequestRewardBasedVideo(module);
}
bool AdsManager::IsInterstitialLoaded() {
    return Service().IsInterstitialLoaded();
}
bool AdsManager::IsInterstitialLoaded(AdvertisingModules module) {
    return Service().IsInterstitialLoaded(module);
}
bool AdsManager::IsRewardBasedVideoLoaded() {
    return Service().IsRewardBasedVideoLoaded();
}
bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules module) {
    return Service().IsRewardBasedVideoLoaded(module);
}

void AdsManager::ShowBanner() {
    Service().ShowBanner();
}
void AdsManager::ShowBanner(AdvertisingModules module) {
    Service().ShowBanner(module);
}
void AdsManager::HideBanner() {
    Service().HideBanner();
}
void AdsManager::HideBanner(AdvertisingModules module) {
    Service().HideBanner(module);
}
void AdsManager::DestroyBanner() {
    Service().DestroyBanner();
}
void AdsManager::DestroyBanner(AdvertisingModules module) {
    Service().DestroyBanner(module);
}

// The argument is ignored: true and false give the same answer, worked out by the service.
bool AdsManager::IsForcedAdEnabled(bool /*useCachedValue*/) {
    return Service().IsForcedAdEnabled();
}
void AdsManager::ResetInterstitialDelayTime() {
    Service().ResetInterstitialDelayTime();
}
bool AdsManager::CheckInterstitialTime() {
    return Service().CheckInterstitialTime();
}
bool AdsManager::CheckExtraInterstitialCondition() {
    return Service().CheckExtraInterstitialCondition();
}
bool AdsManager::CheckExtraBannerCondition() {
    return Service().CheckExtraBannerCondition();
}

// Shared ownership lets a caller go on reading the settings after Shutdown has destroyed the
// service.
std::shared_ptr<const AdsData> AdsManager::Settings() {
    return Service().Settings();
}
void AdsManager::SetGDPR(bool state) {
    Service().SetGDPR(state);
}
// Needs no service, so it can be asked before Init without setting off the warning. Only a stored
// 1 counts as consent; a missing key takes the default 0 and reads as false.
bool AdsManager::GetGDPRState() {
    return engine::Prefs::GetInt(GDPR_STATE_KEY, 0) == 1;
}
// Tells a refusal from a question not yet answered: with 0 stored, GetGDPRState is false and this
// is true; with no key, both are false.
bool AdsManager::IsGDPRStateExist() {
    return engine::Prefs::HasKey(GDPR_STATE_KEY);
}
bool AdsManager::IsConsentAwaited() {
    return Service().IsConsentAwaited();
}

// Takes the same route as the other calls, so asking before Init logs the warning if nothing has
// yet.
bool AdsManager::IsStarted() {
    return Service().IsStarted();
}
double AdsManager::LastInterstitialTime() {
    return Service().LastInterstitialTime();
}
AdvertisingHandler* AdsManager::ActiveHandler(AdvertisingModules module) {
    return Service().ActiveHandler(module);
}
// Returned by value, so a caller can loop over its own list even if the active modules change
// meanwhile.
std::vector<AdvertisingModules> AdsManager::ActiveModules() {
    return Service().ActiveModules();
}
std::shared_ptr<AdsManagerInitModule> AdsManager::StartupModule() {
    return Service().StartupModule();
}
engine::SceneObject* AdsManager::HostObject() {
    return Service().HostObject();
}

}  // namespace Zandrel
