#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::sdl {

std::string SdlPlatform::UserDataDirectory() const { return DesktopUserDataDirectory(APP_NAME); }

void SdlPlatform::LaunchURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("[Platform]: cannot open the link: ") + SDL_GetError());
}

}  // namespace engine::sdl
