#pragma once
// The framework services' sections of the scripted-play dump: what the
// advertising service shows and has set up, the settings column and the
// consent window.

#include <nlohmann/json.hpp>

namespace app {

// banner_shown, interstitial_open, rewarded_open, modules {name: initialised},
// first_ads_loaded, next_interstitial_in (seconds; 0 once one may show).
nlohmann::ordered_json DumpAds();
// open, animating, buttons (the names of the buttons in view, top first),
// switches {name: on} as the column's switches last showed them.
nlohmann::ordered_json DumpSettingsPanel();
// open, state ("unanswered", "given" or "refused").
nlohmann::ordered_json DumpConsent();

}  // namespace app
