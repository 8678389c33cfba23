/*
 * Runs adverts through an AdsSdk and turns its notifications into the facade's events and the
 * answers to each show. The SDK's listener only posts work to a queue; Pump drains it on the main
 * thread, and the On... methods then change the handler's state. Loads start once the SDK has
 * reported ready, and a failed load is tried again by Pump after a growing wait. A full-screen
 * show keeps its callback in a slot that also marks the show as in progress, and whichever
 * notification empties the slot gives the answer.
 */
#include "framework/ads/network/NetworkAHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/network/NetworkAPump.h"
#include "framework/ads/network/SimulatedAdsNetwork.h"

namespace Zandrel {
namespace {

// Indexed by AdKind, so the order must follow the enum's values 0, 1 and 2.
constexpr const char* KIND_NAMES[] = {"banner", "interstitial", "rewarded video"};

const char* Name(AdsSdk::AdKind kind) { return KIND_NAMES[static_cast<size_t>(kind)]; }

}  // namespace

void NetworkAHandler::Init(std::shared_ptr<const AdsData> settings) {
    // A second answer to the consent window before the SDK is ready must not
    // start it twice, but the loads after it carry it all the same.
    if (isInitialized || initializing) {
        TakeStoredAnswer();
        return;
    }
    adsSettings = std::move(settings);
    // Leaving here, or below without a host, keeps initializing false, so a later Init can still
    // start the SDK.
    if (!adsSettings) return;
    TakeStoredAnswer();
    request.testMode = adsSettings->testMode;

    // Notifications wait until Pump drains the queue, so the handler needs an object to run on
    // before it starts the SDK.
    engine::SceneObject* host = AdsManager::HostObject();
    if (!host) {
        engine::Log::Error("[AdsManager]: Module NetworkA has no start-up object to run on; it stays off");
        return;
    }
    auto self = std::static_pointer_cast<NetworkAHandler>(shared_from_this());
    host->AddComponent<NetworkAPump>()->handler = self;

    sdk = sdkFactory ? sdkFactory(*adsSettings)
                     : std::make_shared<SimulatedAdsNetwork>(adsSettings->networkAContainer.simulation);
    // Stays set until OnInitialized runs. An SDK that reports ready from inside Initialize is
    // still handled later, because the report is queued.
    initializing = true;
    AdsSdk::Config config;
    config.testMode = adsSettings->testMode;
    config.bannerSize = adsSettings->networkAContainer.bannerSize;
    config.bannerPosition = adsSettings->networkAContainer.bannerPosition;
    sdk->Initialize(config, MakeListener());
}

AdsSdk::Listener NetworkAHandler::MakeListener() {
    // Each notification, from whatever thread, becomes main-thread work; a
    // handler gone by then is left alone.
    std::weak_ptr<NetworkAHandler> self = std::static_pointer_cast<NetworkAHandler>(shared_from_this());
    // Held weakly, like the handler, so a listener kept by the SDK keeps neither of them alive.
    std::weak_ptr<MainThreadQueue> q = queue;
    // The notifying thread locks only the queue; the handler is locked when the work runs. Its
    // fields are therefore touched, and a last reference taken here is dropped, on the main thread
    // alone.
    auto post = [self, q](auto action) {
        if (auto target = q.lock())
            target->Post([self, action] {
                if (auto h = self.lock()) action(*h);
            });
    };
    AdsSdk::Listener l;
    l.onInitialized = [post] { post([](NetworkAHandler& h) { h.OnInitialized(); }); };
    l.onLoaded = [post](AdKind k) { post([k](NetworkAHandler& h) { h.OnLoaded(k); }); };
    l.onLoadFailed = [post](AdKind k, std::string e) {
        post([k, e = std::move(e)](NetworkAHandler& h) { h.OnLoadFailed(k, e); });
    };
    l.onDisplayed = [post](AdKind k) { post([k](NetworkAHandler& h) { h.OnDisplayed(k); }); };
    l.onDisplayFailed = [post](AdKind k) { post([k](NetworkAHandler& h) { h.OnDisplayFailed(k); }); };
    l.onClicked = [post](AdKind k) { post([k](NetworkAHandler& h) { h.OnClicked(k); }); };
    l.onHidden = [post](AdKind k) { post([k](NetworkAHandler& h) { h.OnHidden(k); }); };
    l.onRewardEarned = [post] { post([](NetworkAHandler& h) { h.OnRewardEarned(); }); };
    return l;
}

// The order matters: notifications the SDK raises during Update are drained in the same call, and
// a load that has just succeeded clears its retry before the retries are looked at.
void NetworkAHandler::Pump(float unscaledSeconds) {
    clock += unscaledSeconds;
    if (sdk) sdk->Update(unscaledSeconds);
    queue->Drain();
    for (size_t i = 0; i < retryAt.size(); ++i)
        if (retryAt[i] >= 0 && clock >= retryAt[i]) {
            // Cleared before loading, so one failure leads to one retry and a further failure sets
            // the next. A banner no longer wanted loses its retry; the next ShowBanner starts a
            // load instead.
            retryAt[i] = -1;
            const auto kind = static_cast<AdKind>(i);
            if (kind != AdKind::Banner || bannerWanted) Load(kind);
        }
}

void NetworkAHandler::TakeStoredAnswer() {
    // Two flags keep a refusal apart from no answer yet: both leave personalised false, but only a
    // refusal has consentAnswered true.
    request.consentAnswered = AdsManager::IsGDPRStateExist();
    request.personalised = AdsManager::GetGDPRState();
}

void NetworkAHandler::SetGDPR(bool state) {
    // The answer travels with the next load; no load is started here to replace an advert
    // requested under the earlier one.
    request.consentAnswered = true;
    request.personalised = state;
}

const AdsData::NetworkAContainer::AdUnits& NetworkAHandler::Units() const {
    // Gives the returned reference something lasting to point to while there are no settings; the
    // IDs are then empty.
    static const AdsData::NetworkAContainer::AdUnits none;
    if (!adsSettings) return none;
    return engine::Platform::Current().IsMobile() ? adsSettings->networkAContainer.androidUnits
                                                  : adsSettings->networkAContainer.desktopUnits;
}

std::string NetworkAHandler::GetBannerID() { return Units().bannerID; }
std::string NetworkAHandler::GetInterstitialID() { return Units().interstitialID; }
std::string NetworkAHandler::GetRewardedVideoID() { return Units().rewardedVideoID; }

std::string NetworkAHandler::UnitId(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return GetBannerID();
        case AdKind::Interstitial: return GetInterstitialID();
        case AdKind::RewardedVideo: return GetRewardedVideoID();
    }
    return {};
}

void NetworkAHandler::Load(AdKind kind) {
    // A request made before the SDK is ready is dropped, not queued. Only the banner is
    // remembered, through bannerWanted; the other kinds must be requested after the module's
    // initialized event.
    if (!isInitialized || !sdk) return;
    sdk->Load(kind, UnitId(kind), request);
}

void NetworkAHandler::ShowBanner() {
    // Set ahead of the check, so a banner asked for too early is picked up by OnInitialized, and
    // one still loading by OnLoaded.
    bannerWanted = true;
    if (!isInitialized || !sdk) return;
    if (sdk->IsLoaded(AdKind::Banner))
        sdk->Show(AdKind::Banner);
    else
        Load(AdKind::Banner);  // shown once it has loaded
}

void NetworkAHandler::HideBanner() {
    // Keeps a load still under way from showing the banner when it finishes.
    bannerWanted = false;
    if (sdk) sdk->HideBanner();
}

void NetworkAHandler::DestroyBanner() {
    bannerWanted = false;
    if (sdk) sdk->DestroyBanner();
}

void NetworkAHandler::ShowInterstitial(InterstitialCallback callback) {
    // A filled slot means an interstitial is in progress: the new request is answered false at
    // once and the earlier one keeps its callback.
    if (!IsLoaded(AdKind::Interstitial) || interstitialCallback) {
        if (callback) callback(false);
        return;
    }
    // An empty callback is replaced by one that does nothing, since an empty slot would read as no
    // show in progress. It is stored before Show, so the slot is ready for whatever the SDK
    // reports.
    interstitialCallback = callback ? std::move(callback) : [](bool) {};
    sdk->Show(AdKind::Interstitial);
}

void NetworkAHandler::ShowRewardedVideo(RewardedVideoCallback callback) {
    // The same rule as for interstitials, with a slot of its own, so one kind does not block the
    // other here.
    if (!IsLoaded(AdKind::RewardedVideo) || rewardedVideoCallback) {
        if (callback) callback(false);
        return;
    }
    rewardedVideoCallback = callback ? std::move(callback) : [](bool) {};
    sdk->Show(AdKind::RewardedVideo);
}

// ---- Notifications, on the main thread ------------------------------------------

void NetworkAHandler::OnInitialized() {
    initializing = false;
    // Set before the event, so that adverts requested by its listeners get past the check in Load,
    // as does the banner below.
    isInitialized = true;
    if (SystemLogs()) engine::Log::Info("[AdsManager]: Module " + ToString(moduleType) + " has initialized!");
    AdsManager::OnAdsModuleInitializedEvent().Invoke(moduleType);
    if (bannerWanted) ShowBanner();
}

void NetworkAHandler::OnLoaded(AdKind kind) {
    const auto i = static_cast<size_t>(kind);
    // A success ends the run of failures, so the next failure waits 2 s again.
    failedLoads[i] = 0;
    retryAt[i] = -1;
    switch (kind) {
        case AdKind::Banner:
            AdsManager::OnBannerAdLoadedEvent().Invoke();
            if (bannerWanted) sdk->Show(AdKind::Banner);
            break;
        case AdKind::Interstitial: AdsManager::OnInterstitialLoadedEvent().Invoke(); break;
        case AdKind::RewardedVideo: AdsManager::OnRewardedAdLoadedEvent().Invoke(); break;
    }
}

void NetworkAHandler::OnLoadFailed(AdKind kind, const std::string& error) {
    const auto i = static_cast<size_t>(kind);
    const int failures = ++failedLoads[i];
    // The wait grows by a second with each failure in a row: a first failure at clock 10 is
    // retried from 12, and if that fails at 12.5 the next try is from 15.5.
    retryAt[i] = clock + failures + 1;
    if (SystemLogs())
        engine::Log::Warning("[AdsManager]: Module NetworkA: " + std::string(Name(kind)) + " failed to load (" +
                             error + "); next try in " + std::to_string(failures + 1) + " s");
    switch (kind) {
        case AdKind::Banner: AdsManager::OnBannerAdLoadFailedEvent().Invoke(); break;
        case AdKind::Interstitial: AdsManager::OnInterstitialLoadFailedEvent().Invoke(); break;
        case AdKind::RewardedVideo: AdsManager::OnRewardedAdLoadFailedEvent().Invoke(); break;
    }
}

void NetworkAHandler::OnDisplayed(AdKind kind) {
    if (kind == AdKind::Interstitial) AdsManager::OnInterstitialDisplayedEvent().Invoke();
    if (kind == AdKind::RewardedVideo) AdsManager::OnRewardedAdDisplayedEvent().Invoke();
}

void NetworkAHandler::OnDisplayFailed(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        // The slot is emptied before the call, so the callback runs once and a new show asked for
        // inside it is not refused on account of this one.
        if (auto callback = std::exchange(interstitialCallback, nullptr)) callback(false);
        // Asks for another advert in place of the one that could not show.
        RequestInterstitial();
    } else if (kind == AdKind::RewardedVideo) {
        if (auto callback = std::exchange(rewardedVideoCallback, nullptr)) callback(false);
        RequestRewardedVideo();
    }
}

void NetworkAHandler::OnClicked(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: AdsManager::OnBannerAdClickedEvent().Invoke(); break;
        case AdKind::Interstitial: AdsManager::OnInterstitialClickedEvent().Invoke(); break;
        case AdKind::RewardedVideo: AdsManager::OnRewardedAdClickedEvent().Invoke(); break;
    }
}

void NetworkAHandler::OnHidden(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        // Closing counts as displayed. The caller is answered first, then the hidden event goes
        // out, and the next advert is requested last.
        if (auto callback = std::exchange(interstitialCallback, nullptr)) callback(true);
        AdsManager::OnInterstitialHiddenEvent().Invoke();
        AdsManager::ResetInterstitialDelayTime();
        RequestInterstitial();
    } else if (kind == AdKind::RewardedVideo) {
        // Closed without the reward: the one answer of this show is false.
        if (auto callback = std::exchange(rewardedVideoCallback, nullptr)) callback(false);
        AdsManager::OnRewardedAdHiddenEvent().Invoke();
        // A rewarded video resets the interstitial delay too, whether or not the reward was
        // earned.
        AdsManager::ResetInterstitialDelayTime();
        RequestRewardedVideo();
    }
}

void NetworkAHandler::OnRewardEarned() {
    AdsManager::OnRewardedAdReceivedRewardEvent().Invoke();
    // Emptying the slot here keeps the OnHidden that follows from answering false as well. This
    // relies on the reward being reported before the close; the other way round, the show would
    // already have been answered false.
    if (auto callback = std::exchange(rewardedVideoCallback, nullptr)) callback(true);
}

}  // namespace Zandrel
