#pragma once
// The desktop platform: links open in the system browser through SDL, the
// clock is the system's, files live in the user's data directory. A desktop
// has no vibrator, so vibrating does nothing.

#include "engine/platform/Platform.h"

namespace engine::sdl {

class SdlPlatform : public Platform {
public:
    static constexpr const char* APP_NAME = "roller";

    void Vibrate(int64_t /*milliseconds*/) override {}
    double UnixTime() const override;
    bool IsMobile() const override { return false; }
    std::string UserDataDirectory() const override;

protected:
    void LaunchURL(const std::string& url) override;
};

}  // namespace engine::sdl
