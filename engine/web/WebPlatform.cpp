#include "engine/web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(int, roller_has_touch_screen, (), {
    return navigator.maxTouchPoints > 0 ? 1 : 0;
});

EM_JS(void, roller_vibrate, (int milliseconds), {
    // A browser refuses (with a console line) to vibrate before the page's
    // first user activation; until then the buzz is left out.
    var active = navigator.userActivation ? navigator.userActivation.hasBeenActive : false;
    if (active && typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
});

EM_JS(int, roller_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

EM_JS(void, roller_open_link, (const char* url), {
    // The link travels as data, never as script.
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

namespace engine::web {

void WebPlatform::VibrateDevice(int64_t milliseconds) {
    // The browser takes an int; no buzz of the game's lasts anywhere near ten seconds.
    constexpr int64_t kLongest = 10000;
    if (milliseconds > 0) roller_vibrate(static_cast<int>(std::min(milliseconds, kLongest)));
}

bool WebPlatform::IsMobile() const { return roller_has_touch_screen() != 0; }

bool WebPlatform::PrefersReducedMotion() const { return roller_prefers_reduced_motion() != 0; }

void WebPlatform::LaunchURL(const std::string& url) { roller_open_link(url.c_str()); }

}  // namespace engine::web
