/*
 * Gives the engine's platform calls their desktop answers, mostly by asking SDL.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::sdl {

std::string SdlPlatform::UserDataDirectory() const { return DesktopUserDataDirectory(APP_NAME); }

std::vector<std::string> SdlPlatform::PreferredLocales() const {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // An entry with a null language ends the list. Language "en" with country "US" gives "en-US",
    // without a country just "en"; SDL's order is kept.
    for (const SDL_Locale* l = locales; l->language; ++l)
        out.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : std::string()));
    SDL_free(locales);
    return out;
}

void SdlPlatform::LaunchURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("[Platform]: cannot open the link: ") + SDL_GetError());
}

}  // namespace engine::sdl
