/*
 * Carries out advert operations by finding a module's handler in a map that Start fills from the
 * settings. Overloads without a module take it from the settings and pass on to those with one,
 * where a missing handler means refusal or no action. Start also hooks the time rule to the
 * handlers' events, which move lastInterstitialTime, and adds the check of that time to the
 * interstitial conditions. It then initialises the modules, or leaves that to SetGDPR while
 * consent is awaited.
 */
#include "framework/ads/AdsService.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "framework/ads/dummy/AdsDummyHandler.h"
#include "framework/ads/network/NetworkAHandler.h"

namespace Zandrel {
namespace {

constexpr const char* LOG = "[AdsManager]: ";

// Three decimals, so 1060.5 becomes "1060.500"; snprintf cuts longer text to the 39 characters
// that fit.
std::string Seconds(double t) {
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

const char* Text(bool value) { return value ? "True" : "False"; }

double Now() { return engine::Platform::Current().UnixTime(); }

}  // namespace

AdsService::~AdsService() {
    // Covers the handlers of modules that were not chosen too, since the list holds more than the
    // active map.
    for (const auto& handler : handlers) handler->DestroyBanner();
    if (initModule) initModule->StopFirstAds();
    // Another service may have become current since, and its pointer must not be cleared.
    if (current == this) current = nullptr;
}

void AdsService::Start(const std::shared_ptr<AdsManagerInitModule>& module, engine::SceneObject* hostObject) {
    // Set before anything else so that calls made through AdsManager during the start, such as the
    // consent check, reach this service.
    current = this;
    isModuleInitialized = true;

    // One placeholder handler and one SDK handler, in that order; the module's stand-ins take their places.
    handlers = {std::make_shared<AdsDummyHandler>(), std::make_shared<NetworkAHandler>()};
    if (module)
        for (const auto& standIn : module->handlers) {
            if (!standIn) continue;
            std::erase_if(handlers, [&](const auto& h) { return h->ModuleType() == standIn->ModuleType(); });
            handlers.push_back(standIn);
        }

    initModule = module;
    host = hostObject;
    settings = module ? module->settings : nullptr;
    dummyCanvasTemplate = module ? module->dummyCanvasTemplate : std::string();
    // Banners and interstitials are refused until this is set; rewarded videos don't look at it.
    isForcedAdEnabled = true;
    // The service counts as started even so, but the active map stays empty and every show request
    // is refused.
    if (!settings) {
        engine::Log::Error({LOG, "Settings don't exist!"});
        return;
    }

    // Only handlers whose module serves some advert kind get in. The map is ordered by enum value,
    // so that, not the order of the handler list, decides the order in which modules are
    // initialised.
    advertisingActiveModules.clear();
    for (const auto& handler : handlers)
        if (IsModuleEnabled(handler->ModuleType())) advertisingActiveModules[handler->ModuleType()] = handler;

    if (SystemLogs()) {
        const std::pair<const char*, AdvertisingModules> kinds[] = {{"Banner", settings->bannerType},
                                                                     {"Interstitial", settings->interstitialType},
                                                                     {"Rewarded Video", settings->rewardedVideoType}};
        for (const auto& [kind, type] : kinds)
            if (type != AdvertisingModules::Disable && !IsModuleActive(type))
                engine::Log::Warning(
                    {LOG, kind, " type (", ToString(type), ") is selected, but isn't active!"});
    }

    // Comes before InitModules so that the placeholder handler has its panels when its Init runs.
    if (settings->IsDummyEnabled()) SetUpDummy();

    // The first interstitial has its own delay: started at 1000 with a delay of 60, none shows
    // until the clock has passed 1060.
    lastInterstitialTime = Now() + settings->adsFrequency.insterstitialFirstDelay;

    // Capturing this is sound because the events and the condition list are members and end with
    // the service. Showing an interstitial restarts the delay and hiding it does so again, so the
    // wait counts from the closing; a rewarded video also postpones the next interstitial.
    auto resetDelay = [this] { ResetInterstitialDelayTime(); };
    OnInterstitialDisplayedEvent.Add(resetDelay);
    OnInterstitialHiddenEvent.Add(resetDelay);
    OnRewardedAdHiddenEvent.Add(resetDelay);
    OnRewardedAdReceivedRewardEvent.Add(resetDelay);
    // The time rule is an ordinary entry in the public list, so clearing that list would switch it
    // off as well.
    ExtraInterstitialReadyConditions.push_back([this] { return CheckInterstitialTime(); });

    // With consent required and unanswered, the answer sets the modules up.
    if (IsConsentAwaited()) return;
    InitModules();
}

void AdsService::SetUpDummy() {
    // Indexing the map adds an empty entry if the key is absent; ActiveHandler and ActiveModules
    // both treat such an entry as inactive.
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
    // Reached when the host has gone, the template name is empty, the template can't be
    // instantiated or its canvas has no controller. The handler stays in the active map, but
    // without a controller.
    if (!controller) {
        engine::Log::Error({LOG, "Dummy controller can't be null!"});
        return;
    }
    controller->Init(settings);
    dummy->SetDummyController(controller);
}

void AdsService::InitModules() {
    // ActiveModules returns a separate list, so the loop doesn't depend on the map staying
    // unchanged while handlers initialise.
    for (AdvertisingModules module : ActiveModules()) InitModule(module);
}

// Doesn't check whether the handler is already initialised; SetGDPR makes that check itself before
// calling.
void AdsService::InitModule(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    if (!handler) {
        if (SystemLogs()) engine::Log::Warning({LOG, "Module ", ToString(module), " is disabled!"});
        return;
    }
    if (SystemLogs()) engine::Log::Info({LOG, "Module ", ToString(module), " trying to initialize!"});
    handler->Init(settings);
}

bool AdsService::IsModuleEnabled(AdvertisingModules module) const {
    // Disable is ruled out first, because an advert kind set to Disable would otherwise match it
    // and count as enabled.
    if (!settings || module == AdvertisingModules::Disable) return false;
    return module == settings->bannerType || module == settings->interstitialType ||
           module == settings->rewardedVideoType;
}

bool AdsService::IsModuleActive(AdvertisingModules module) const { return ActiveHandler(module) != nullptr; }

bool AdsService::IsModuleInititalized(AdvertisingModules module) const {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsInitialized();
}

// The single lookup behind the show, request, banner and state operations; the pointer stays owned
// by the map, so callers must not keep it beyond the service.
AdvertisingHandler* AdsService::ActiveHandler(AdvertisingModules module) const {
    auto it = advertisingActiveModules.find(module);
    return it == advertisingActiveModules.end() ? nullptr : it->second.get();
}

std::vector<AdvertisingModules> AdsService::ActiveModules() const {
    std::vector<AdvertisingModules> modules;
    for (const auto& [module, handler] : advertisingActiveModules)
        if (handler) modules.push_back(module);
    return modules;
}

// ---- Rewarded videos and interstitials ---------------------------------------

void AdsService::ShowRewardBasedVideo(RewardedVideoCallback callback) {
    if (!settings) {
        if (callback) callback(false);
        return;
    }
    ShowRewardBasedVideo(settings->rewardedVideoType, std::move(callback));
}

void AdsService::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // Once the handler takes the request, the answer is its to give; this method calls back itself
    // only when it refuses.
    if (handler && handler->IsRewardedVideoLoaded()) {
        // A refusal must still reach the caller, so an empty callback becomes one that ignores the answer.
        handler->ShowRewardedVideo(callback ? std::move(callback) : [](bool) {});
        return;
    }
    if (callback) callback(false);
}

void AdsService::ShowInterstitial(InterstitialCallback callback) {
    if (!settings) {
        if (callback) callback(false);
        return;
    }
    ShowInterstitial(settings->interstitialType, std::move(callback));
}

void AdsService::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // The order matters: the conditions are run, and logged, only when forced adverts are on and a
    // handler exists, and the handler is asked about loading last.
    const bool ready = isForcedAdEnabled && handler && CheckExtraInterstitialCondition() &&
                       handler->IsInterstitialLoaded();
    if (!ready) {
        if (callback) callback(false);
        return;
    }
    // Unlike the rewarded callback, this one is passed on even when empty, so handlers have to
    // accept that.
    handler->ShowInterstitial(std::move(callback));
}

void AdsService::RequestInterstitial() {
    if (settings) RequestInterstitial(settings->interstitialType);
}

void AdsService::RequestInterstitial(AdvertisingModules module) {
    // With no active handler the request is dropped silently and not remembered.
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->RequestInterstitial();
}

void AdsService::RequestRewardBasedVideo() {
    if (settings) RequestRewardBasedVideo(settings->rewardedVideoType);
}

void AdsService::RequestRewardBasedVideo(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->RequestRewardedVideo();
}

bool AdsService::IsInterstitialLoaded() const { return settings && IsInterstitialLoaded(settings->interstitialType); }

bool AdsService::IsInterstitialLoaded(AdvertisingModules module) const {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsInterstitialLoaded();
}

bool AdsService::IsRewardBasedVideoLoaded() const {
    return settings && IsRewardBasedVideoLoaded(settings->rewardedVideoType);
}

bool AdsService::IsRewardBasedVideoLoaded(AdvertisingModules module) const {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsRewardedVideoLoaded();
}

// ---- Banners ------------------------------------------------------------------

void AdsService::ShowBanner() {
    if (settings) ShowBanner(settings->bannerType);
}

void AdsService::ShowBanner(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // A refused banner is not reported to the caller. The time rule plays no part here, since
    // Start adds it to the interstitial list only.
    if (isForcedAdEnabled && handler && CheckExtraBannerCondition()) handler->ShowBanner();
}

void AdsService::HideBanner() {
    if (settings) HideBanner(settings->bannerType);
}

void AdsService::HideBanner(AdvertisingModules module) {
    // Neither the forced-advert switch nor the conditions are consulted for hiding or destroying,
    // so a banner can be taken down after they have turned against showing it.
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->HideBanner();
}

void AdsService::DestroyBanner() {
    if (settings) DestroyBanner(settings->bannerType);
}

void AdsService::DestroyBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->DestroyBanner();
}

// ---- Rules ----------------------------------------------------------------------

void AdsService::ResetInterstitialDelayTime() {
    // Replaces the stored time, even with an earlier one. With 1120 stored, a reset at 1010 and a
    // delay of 30 gives 1040.
    if (settings) lastInterstitialTime = Now() + settings->adsFrequency.interstitialShowingDelay;
}

bool AdsService::CheckInterstitialTime() const {
    const double now = Now();
    if (SystemLogs())
        engine::Log::Info(
            {LOG, "Interstitial Time: ", Seconds(lastInterstitialTime), "; Time: ", Seconds(now)});
    // Strictly less: at exactly the stored second the interstitial is still refused.
    return lastInterstitialTime < now;
}

bool AdsService::CheckConditions(const std::vector<ReadyCondition>& conditions, const char* label) const {
    // Starts as true, so an empty list passes, and empty functions in it are skipped. The first
    // false ends the loop, and later conditions are not run.
    bool state = true;
    // A copy: a condition may add or remove conditions.
    for (const ReadyCondition& condition : std::vector<ReadyCondition>(conditions))
        if (condition && !condition()) {
            state = false;
            break;
        }
    if (SystemLogs()) engine::Log::Info({LOG, "Extra condition ", label, " state: ", Text(state)});
    return state;
}

bool AdsService::CheckExtraInterstitialCondition() const {
    return CheckConditions(ExtraInterstitialReadyConditions, "interstitial");
}

bool AdsService::CheckExtraBannerCondition() const { return CheckConditions(ExtraBannerReadyConditions, "banner"); }

// ---- Consent ----------------------------------------------------------------------

void AdsService::SetGDPR(bool state) {
    // Stored before the modules and the first-advert task are dealt with, because both consent
    // checks and LoadAds depend on an answer being present.
    engine::Prefs::SetInt(AdsManager::GDPR_STATE_KEY, state ? 1 : 0);
    for (AdvertisingModules module : ActiveModules()) {
        AdvertisingHandler* handler = ActiveHandler(module);
        // The handler can't be null here, as ActiveModules lists only modules that have one. A
        // module held back by Start is initialised now and isn't passed the answer directly; one
        // already initialised is just told of it.
        if (!handler->IsInitialized())
            InitModule(module);
        else
            handler->SetGDPR(state);
    }
    // A first-advert task that gave up while waiting for the answer starts again now that it has come.
    if (initModule) initModule->ResumeFirstAds();
}

bool AdsService::IsConsentAwaited() const {
    // What counts is that an answer exists, not what it is: a stored 0, a refusal, ends the wait
    // just as a 1 does. Without settings nothing is awaited.
    return settings && settings->gdprContainer.enableGDPR && !AdsManager::IsGDPRStateExist();
}

}  // namespace Zandrel
