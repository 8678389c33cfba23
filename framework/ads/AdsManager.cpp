/*
 * The static facade through which the game shows, requests and hides adverts. Init picks the
 * handlers that the settings name and files them by module in advertisingActiveModules; the calls
 * without a module take it from the settings and pass to the overload that looks up the handler.
 * Interstitials and banners must also pass the forced-advert switch and a list of conditions, one
 * of which is the delay between interstitials. When consent is still unanswered, Init stops short
 * of starting the modules and SetGDPR does it later. Shutdown undoes it all, so that Init can run
 * again.
 */
#include "framework/ads/AdsManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "framework/ads/dummy/AdsDummyHandler.h"
#include "framework/ads/network/NetworkAHandler.h"

namespace Zandrel {
namespace {

constexpr const char* LOG = "[AdsManager]: ";

// Three decimals, so 1040.5 reads "1040.500" and times less than a second apart can be told apart
// in the log.
std::string Seconds(double t) {
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// Seconds as a double. Every interstitial time is set and compared through this one clock.
double AdsManager::Now() { return engine::Platform::Current().UnixTime(); }

// False before Init and after Shutdown, when there are no settings to ask.
bool AdsManager::SystemLogs() { return settings && settings->systemLogs; }

std::vector<std::shared_ptr<AdvertisingHandler>>& AdsManager::Handlers() {
    // The array of the facade: one placeholder handler and one SDK handler, in that order.
    static std::vector<std::shared_ptr<AdvertisingHandler>> advertisingModules;
    // Filled whenever it is found empty, so the first use after Shutdown gets fresh handlers.
    if (advertisingModules.empty()) {
        advertisingModules.push_back(std::make_shared<AdsDummyHandler>());
        advertisingModules.push_back(std::make_shared<NetworkAHandler>());
    }
    return advertisingModules;
}

// Replaces the handler of a module, or just removes it when `handler` is null. Call it before
// Init: Init copies the handlers into the active map, and a later change here does not reach that
// map.
void AdsManager::SetHandler(AdvertisingModules module, std::shared_ptr<AdvertisingHandler> handler) {
    auto& handlers = Handlers();
    std::erase_if(handlers, [module](const auto& h) { return h->ModuleType() == module; });
    if (handler) handlers.push_back(std::move(handler));
}

void AdsManager::Init(const std::shared_ptr<AdsManagerInitModule>& module, engine::SceneObject* hostObject) {
    if (isModuleInitialized) {
        engine::Log::Warning(std::string(LOG) + "Module already exists!");
        return;
    }
    // Set before the settings are checked, so an Init that fails for want of settings still
    // counts, and another one needs Shutdown first.
    isModuleInitialized = true;

    initModule = module;
    host = hostObject;
    settings = module ? module->settings : nullptr;
    dummyCanvasTemplate = module ? module->dummyCanvasTemplate : std::string();
    isForcedAdEnabled = true;
    if (!settings) {
        engine::Log::Error(std::string(LOG) + "Settings don't exist!");
        return;
    }

    // Only modules that serve at least one advert kind become active. One module may serve all
    // three kinds and still has a single entry.
    advertisingActiveModules.clear();
    for (const auto& handler : Handlers())
        if (IsModuleEnabled(handler->ModuleType())) advertisingActiveModules[handler->ModuleType()] = handler;

    if (SystemLogs()) {
        // A kind can name a module that has no handler, for example after SetHandler removed it.
        // Its adverts would be refused without a word, so the log tells.
        const std::pair<const char*, AdvertisingModules> kinds[] = {{"Banner", settings->bannerType},
                                                                     {"Interstitial", settings->interstitialType},
                                                                     {"Rewarded Video", settings->rewardedVideoType}};
        for (const auto& [kind, type] : kinds)
            if (type != AdvertisingModules::Disable && !IsModuleActive(type))
                engine::Log::Warning(std::string(LOG) + kind + " type (" + ToString(type) +
                                     ") is selected, but isn't active!");
    }

    // Before InitModules, so the placeholder handler has its panels by the time it is initialized.
    if (settings->IsDummyEnabled()) SetUpDummy();

    // Despite the name, this holds the time after which the next interstitial may show. With the
    // clock at 1000 and a first delay of 40 it is 1040.
    lastInterstitialTime = Now() + settings->adsFrequency.insterstitialFirstDelay;

    // Both ends of an interstitial restart the wait, so it finally counts from the closing.
    // Rewarded videos restart it too, which keeps an interstitial from following right behind one.
    OnInterstitialDisplayedEvent.Add(ResetInterstitialDelayTime);
    OnInterstitialHiddenEvent.Add(ResetInterstitialDelayTime);
    OnRewardedAdHiddenEvent.Add(ResetInterstitialDelayTime);
    OnRewardedAdReceivedRewardEvent.Add(ResetInterstitialDelayTime);
    // The delay is an ordinary entry in the list, checked together with the conditions the game
    // adds.
    ExtraInterstitialReadyConditions.push_back(CheckInterstitialTime);

    // With consent required and unanswered, the answer sets the modules up.
    if (IsConsentAwaited()) return;
    InitModules();
}

void AdsManager::SetUpDummy() {
    // Indexing adds an empty entry when the module is missing. ActiveModules skips such entries
    // and ActiveHandler returns null for them.
    auto dummy = std::dynamic_pointer_cast<AdsDummyHandler>(advertisingActiveModules[AdvertisingModules::Dummy]);
    if (!dummy) return;  // a stand-in handler brings its own panels

    AdsDummyController* controller = nullptr;
    engine::SceneObject* hostObject = host.Get();
    if (hostObject && !dummyCanvasTemplate.empty()) {
        engine::Scene& scene = hostObject->scene();
        if (engine::SceneObject* canvas = scene.Instantiate(dummyCanvasTemplate)) {
            canvas->transform().SetPosition({0, 0, 0});
            canvas->transform().SetLocalScale({1, 1, 1});
            // The facade lives for the whole run, so its panels must outlive the scene.
            scene.DontDestroyOnLoad(canvas);
            controller = canvas->GetComponentInChildren<AdsDummyController>(true);
        }
    }
    // Reached for a missing host, an empty template, a failed instantiation and a canvas without
    // the controller alike. The handler stays active but gets no controller.
    if (!controller) {
        engine::Log::Error(std::string(LOG) + "Dummy controller can't be null!");
        return;
    }
    controller->Init(settings);
    dummy->SetDummyController(controller);
}

void AdsManager::InitModules() {
    // Loops over a copied list of modules, so a handler's Init may touch the map without breaking
    // the loop.
    for (AdvertisingModules module : ActiveModules()) InitModule(module);
}

void AdsManager::InitModule(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    if (!handler) {
        if (SystemLogs()) engine::Log::Warning(std::string(LOG) + "Module " + ToString(module) + " is disabled!");
        return;
    }
    if (SystemLogs()) engine::Log::Info(std::string(LOG) + "Module " + ToString(module) + " trying to initialize!");
    handler->Init(settings);
}

bool AdsManager::IsModuleEnabled(AdvertisingModules module) {
    // Disable is ruled out first; otherwise a kind set to Disable would match it below and count
    // as enabled.
    if (!settings || module == AdvertisingModules::Disable) return false;
    return module == settings->bannerType || module == settings->interstitialType ||
           module == settings->rewardedVideoType;
}

bool AdsManager::IsModuleActive(AdvertisingModules module) { return ActiveHandler(module) != nullptr; }

bool AdsManager::IsModuleInititalized(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsInitialized();
}

// Null for a module that is not active. It uses find, so that asking does not add an entry.
AdvertisingHandler* AdsManager::ActiveHandler(AdvertisingModules module) {
    auto it = advertisingActiveModules.find(module);
    return it == advertisingActiveModules.end() ? nullptr : it->second.get();
}

std::vector<AdvertisingModules> AdsManager::ActiveModules() {
    std::vector<AdvertisingModules> modules;
    for (const auto& [module, handler] : advertisingActiveModules)
        if (handler) modules.push_back(module);
    return modules;
}

// ---- Rewarded videos and interstitials ---------------------------------------

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback) {
    // Without settings the answer is still given, at once and as false, so a caller waiting for it
    // is not left hanging.
    if (!settings) {
        if (callback) callback(false);
        return;
    }
    ShowRewardBasedVideo(settings->rewardedVideoType, std::move(callback));
}

// Skips the forced-advert switch, the conditions and the delay: a loaded video is all it needs.
void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    if (handler && handler->IsRewardedVideoLoaded()) {
        // A refusal must still reach the caller, so an empty callback becomes one that ignores the answer.
        handler->ShowRewardedVideo(callback ? std::move(callback) : [](bool) {});
        return;
    }
    if (callback) callback(false);
}

void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    if (!settings) {
        if (callback) callback(false);
        return;
    }
    ShowInterstitial(settings->interstitialType, std::move(callback));
}

void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // The order matters: the conditions, which may be the game's own code, run only when forced
    // adverts are on and a handler exists, and the handler is asked about its load last.
    const bool ready = isForcedAdEnabled && handler && CheckExtraInterstitialCondition() &&
                       handler->IsInterstitialLoaded();
    if (!ready) {
        if (callback) callback(false);
        return;
    }
    handler->ShowInterstitial(std::move(callback));
}

void AdsManager::RequestInterstitial() {
    if (settings) RequestInterstitial(settings->interstitialType);
}

void AdsManager::RequestInterstitial(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->RequestInterstitial();
}

void AdsManager::RequestRewardBasedVideo() {
    if (settings) RequestRewardBasedVideo(settings->rewardedVideoType);
}

void AdsManager::RequestRewardBasedVideo(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->RequestRewardedVideo();
}

// Tells only about the load. ShowInterstitial may still refuse because of the delay, another
// condition or the forced-advert switch.
bool AdsManager::IsInterstitialLoaded() { return settings && IsInterstitialLoaded(settings->interstitialType); }

bool AdsManager::IsInterstitialLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsInterstitialLoaded();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    return settings && IsRewardBasedVideoLoaded(settings->rewardedVideoType);
}

bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsRewardedVideoLoaded();
}

// ---- Banners ------------------------------------------------------------------

void AdsManager::ShowBanner() {
    if (settings) ShowBanner(settings->bannerType);
}

void AdsManager::ShowBanner(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // The switch and the conditions guard only the showing. HideBanner and DestroyBanner skip
    // them, so a banner can be taken away when forced adverts are off.
    if (isForcedAdEnabled && handler && CheckExtraBannerCondition()) handler->ShowBanner();
}

void AdsManager::HideBanner() {
    if (settings) HideBanner(settings->bannerType);
}

void AdsManager::HideBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (settings) DestroyBanner(settings->bannerType);
}

void AdsManager::DestroyBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->DestroyBanner();
}

// ---- Rules ----------------------------------------------------------------------

bool AdsManager::IsForcedAdEnabled(bool /*useCachedValue*/) { return isForcedAdEnabled; }

void AdsManager::ResetInterstitialDelayTime() {
    // Replaces whatever wait was running: at 2000 with a showing delay of 30, the next
    // interstitial may show after 2030.
    if (settings) lastInterstitialTime = Now() + settings->adsFrequency.interstitialShowingDelay;
}

bool AdsManager::CheckInterstitialTime() {
    const double now = Now();
    if (SystemLogs())
        engine::Log::Info(std::string(LOG) + "Interstitial Time: " + Seconds(lastInterstitialTime) +
                          "; Time: " + Seconds(now));
    // Strictly later: with the time set to 2030, a clock of exactly 2030 still refuses.
    return lastInterstitialTime < now;
}

// True when every condition holds, so an empty list passes. Empty functions are skipped, and the
// first refusal ends the loop, so later conditions may not run.
bool AdsManager::CheckConditions(const std::vector<ReadyCondition>& conditions, const char* label) {
    bool state = true;
    // A copy: a condition may add or remove conditions.
    for (const ReadyCondition& condition : std::vector<ReadyCondition>(conditions))
        if (condition && !condition()) {
            state = false;
            break;
        }
    if (SystemLogs()) engine::Log::Info(std::string(LOG) + "Extra condition " + label + " state: " + Text(state));
    return state;
}

bool AdsManager::CheckExtraInterstitialCondition() {
    return CheckConditions(ExtraInterstitialReadyConditions, "interstitial");
}

bool AdsManager::CheckExtraBannerCondition() { return CheckConditions(ExtraBannerReadyConditions, "banner"); }

// ---- Consent ----------------------------------------------------------------------

void AdsManager::SetGDPR(bool state) {
    // Stored before the modules are told, so code that asks for the consent state during their
    // setup finds the answer.
    engine::Prefs::SetInt(GDPR_STATE_KEY, state ? 1 : 0);
    for (AdvertisingModules module : ActiveModules()) {
        // ActiveModules leaves out modules without a handler, so the pointer is used without a
        // null check.
        AdvertisingHandler* handler = ActiveHandler(module);
        // After a postponed Init this is what starts the modules. Those already running are just
        // told the new answer.
        if (!handler->IsInitialized())
            InitModule(module);
        else
            handler->SetGDPR(state);
    }
    // A first-advert task that gave up while waiting for the answer starts again now that it has come.
    if (initModule) initModule->ResumeFirstAds();
}

// False for a refusal and also while there is no answer; IsGDPRStateExist tells the two apart.
bool AdsManager::GetGDPRState() { return engine::Prefs::GetInt(GDPR_STATE_KEY, 0) == 1; }

bool AdsManager::IsGDPRStateExist() { return engine::Prefs::HasKey(GDPR_STATE_KEY); }

// With consent switched off in the settings nothing is awaited, whether or not an answer is
// stored.
bool AdsManager::IsConsentAwaited() { return settings && settings->gdprContainer.enableGDPR && !IsGDPRStateExist(); }

void AdsManager::Shutdown() {
    // Banners go first, while their handlers still exist to remove them.
    for (const auto& handler : Handlers()) handler->DestroyBanner();
    Handlers().clear();
    advertisingActiveModules.clear();
    // Drops every listener, the game's as well as those Init added; without this a second Init
    // would register the delay resets twice.
    for (engine::Event<>* event :
         {&OnBannerAdLoadedEvent, &OnBannerAdLoadFailedEvent, &OnBannerAdClickedEvent, &OnInterstitialLoadedEvent,
          &OnInterstitialLoadFailedEvent, &OnInterstitialHiddenEvent, &OnInterstitialDisplayedEvent,
          &OnInterstitialClickedEvent, &OnRewardedAdLoadedEvent, &OnRewardedAdLoadFailedEvent,
          &OnRewardedAdDisplayedEvent, &OnRewardedAdHiddenEvent, &OnRewardedAdClickedEvent,
          &OnRewardedAdReceivedRewardEvent})
        event->Clear();
    OnAdsModuleInitializedEvent.Clear();
    // Conditions added by the game go too, so it must add them again after the next Init.
    ExtraInterstitialReadyConditions.clear();
    ExtraBannerReadyConditions.clear();
    // Stopped before the reference is dropped, as the module may live on elsewhere with its
    // first-advert task still waiting.
    if (initModule) initModule->StopFirstAds();
    initModule.reset();
    settings.reset();
    dummyCanvasTemplate.clear();
    host = nullptr;
    isForcedAdEnabled = false;
    // Lets Init run again. The stored consent answer stays in Prefs, so the next Init does not
    // wait for it.
    isModuleInitialized = false;
    lastInterstitialTime = 0;
}

}  // namespace Zandrel
