#pragma once
// The store and the chest room hide the banner while they are open. The
// banner can also come up by itself while one of them is open (the first
// adverts finish loading), so a readiness condition holds it back until
// both screens are closed.

namespace Zandrel::UI {

// Adds the condition to the advertising service once; safe to call again.
void KeepBannerOffStoreScreens();

}  // namespace Zandrel::UI
