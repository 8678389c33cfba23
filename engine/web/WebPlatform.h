#pragma once
// The browser platform: the desktop one's clock and keys, a vibrator where
// the browser has one (phones), links opened in a new tab, files in the
// page's persistent store (see BrowserStore). The browser's languages come
// through SDL's locale query; its prefers-reduced-motion is the system's wish
// for less motion.

#include "engine/sdl/SdlPlatform.h"

namespace engine::web {

class WebPlatform : public sdl::SdlPlatform {
public:
    // Where the page's persistent store is mounted.
    static constexpr const char* DATA_DIRECTORY = "/roller";

    // A browser on a touch screen stands in for the phone.
    bool IsMobile() const override;
    std::string UserDataDirectory() const override { return DATA_DIRECTORY; }
    bool PrefersReducedMotion() const override;

protected:
    void LaunchURL(const std::string& url) override;
    void VibrateDevice(int64_t milliseconds) override;
};

}  // namespace engine::web
