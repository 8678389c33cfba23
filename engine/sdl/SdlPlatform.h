#pragma once
// The desktop platform: links open in the system browser through SDL, the
// host's clock starts at the system's time, files live in the user's data
// directory. A desktop has no vibrator, so a vibration is only kept.

#include "engine/platform/Platform.h"

namespace engine::sdl {

class SdlPlatform : public Platform {
public:
    static constexpr const char* APP_NAME = "roller";

    SdlPlatform() { SetUnixTime(SystemUnixTime()); }

    bool IsMobile() const override { return false; }
    std::string UserDataDirectory() const override;
    // SDL's locale query: the desktop's language settings, the browser's languages on the web.
    std::vector<std::string> PreferredLocales() const override;

protected:
    void LaunchURL(const std::string& url) override;
};

}  // namespace engine::sdl
