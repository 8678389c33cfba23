#include "engine/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

// clang-format off
EM_JS(int, roller_has_touch_screen, (), {
    return navigator.maxTouchPoints > 0 ? 1 : 0;
});

EM_JS(void, roller_open_link, (const char* url), {
    // The link travels as data, never as script.
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

namespace engine::web {

void WebPlatform::Vibrate(int64_t milliseconds) {
    // The browser takes an int; no buzz of the game's lasts anywhere near ten seconds.
    constexpr int64_t kLongest = 10000;
    if (milliseconds > 0) emscripten_vibrate(static_cast<int>(std::min(milliseconds, kLongest)));
}

bool WebPlatform::IsMobile() const { return roller_has_touch_screen() != 0; }

void WebPlatform::LaunchURL(const std::string& url) { roller_open_link(url.c_str()); }

}  // namespace engine::web
