#pragma once
// The placeholder module's canvas as an object template: the panels of
// AdsDummyController drawn over everything else, each pressable part with a
// stable name (DummyInterstitialCloseButton, DummyRewardButton,
// DummyRewardCloseButton).

namespace Zandrel {

inline constexpr const char* ADS_DUMMY_CANVAS_TEMPLATE = "Ads Dummy Canvas";
// Over the game's screens; the consent window sits over the adverts.
inline constexpr int ADS_DUMMY_SORTING_ORDER = 900;

// Registers ADS_DUMMY_CANVAS_TEMPLATE (again, if the templates were cleared).
void RegisterAdsDummyCanvasTemplate();

}  // namespace Zandrel
