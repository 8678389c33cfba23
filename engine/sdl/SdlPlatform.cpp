/*
 * Reads the system clock as seconds with their fraction, finds the data directory under APP_NAME,
 * and opens links through SDL, where a failure is logged and goes no further.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/Log.h"

namespace engine::sdl {

double SdlPlatform::UnixTime() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string SdlPlatform::UserDataDirectory() const { return DesktopUserDataDirectory(APP_NAME); }

void SdlPlatform::LaunchURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("[Platform]: cannot open the link: ") + SDL_GetError());
}

}  // namespace engine::sdl
