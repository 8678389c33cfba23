/*
 * Reports the advert service, the settings panel and the consent window as JSON objects for the
 * state dump. The three functions are independent of each other and read the services' shared
 * state directly, without changing it. Where a service or panel is absent they still return an
 * object, with false, null or empty values, so a reader finds the same keys.
 */
#include "app/ServicesStateDump.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/consent/GDPRPanel.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/settings/SettingsToggleButton.h"

namespace app {

using json = nlohmann::ordered_json;
using Zandrel::AdsManager;
using Zandrel::AdvertisingHandler;

json DumpAds() {
    json j;
    const auto settings = AdsManager::Settings();
    // Without settings there is no banner type to look up, and the banner counts as not shown.
    const AdvertisingHandler* banner = settings ? AdsManager::ActiveHandler(settings->bannerType) : nullptr;
    j["banner_shown"] = banner && banner->IsBannerShown();
    bool interstitial = false, rewarded = false;
    json modules = json::object();
    for (Zandrel::AdvertisingModules module : AdsManager::ActiveModules()) {
        const AdvertisingHandler* handler = AdsManager::ActiveHandler(module);
        // The flags are ORed over the active modules, so one module with an open advert is enough
        // to set them.
        interstitial |= handler->IsInterstitialShowing();
        rewarded |= handler->IsRewardedVideoShowing();
        modules[Zandrel::ToString(module)] = handler->IsInitialized();
    }
    j["interstitial_open"] = interstitial;
    j["rewarded_open"] = rewarded;
    j["modules"] = modules;
    const auto& startup = AdsManager::StartupModule();
    j["first_ads_loaded"] = startup && startup->isFirstAdLoaded;
    if (AdsManager::IsStarted() && settings) {
        // A time already past gives 0. With 12.3456 seconds left, 1234.56 rounds to 1235 and
        // prints as 12.35.
        const double wait = AdsManager::LastInterstitialTime() - engine::Platform::Current().UnixTime();
        // Hundredths, so the figure reads the same on every processor.
        j["next_interstitial_in"] = std::round(std::max(0.0, wait) * 100) / 100;
    } else {
        // Null keeps "not started" apart from 0, which means the wait is over.
        j["next_interstitial_in"] = nullptr;
    }
    return j;
}

json DumpSettingsPanel() {
    const Zandrel::SettingsPanel* panel = Zandrel::SettingsPanel::instance;
    json j;
    j["open"] = Zandrel::SettingsPanel::IsPanelActive();
    j["animating"] = panel && panel->IsAnimationActive();
    json buttons = json::array();
    json switches = json::object();
    if (panel)
        for (const auto& info : panel->settingsButtonsInfo) {
            const Zandrel::SettingsButtonBase* b = info.SettingsButton();
            if (!b) continue;
            // Hidden buttons are left out of this list, but a hidden switch still reports its
            // state below.
            if (b->object().ActiveInHierarchy()) buttons.push_back(b->object().Name());
            if (const auto* toggle = dynamic_cast<const Zandrel::SettingsToggleButton*>(b))
                switches[b->object().Name()] = toggle->isActive;
        }
    j["buttons"] = buttons;
    j["switches"] = switches;
    return j;
}

json DumpConsent() {
    json j;
    j["open"] = Zandrel::GDPRPanel::instance && Zandrel::GDPRPanel::instance->IsPanelOpened();
    // Whether an answer exists is asked first; otherwise a missing answer could be reported as a
    // refusal.
    j["state"] = !AdsManager::IsGDPRStateExist() ? "unanswered" : AdsManager::GetGDPRState() ? "given" : "refused";
    return j;
}

}  // namespace app
