#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <utility>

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

bool KeyFromName(const std::string& name, Key& key) {
    static const std::pair<const char*, Key> table[] = {
        {"F", Key::F},         {"Escape", Key::Escape}, {"Space", Key::Space}, {"Return", Key::Enter},
        {"Backspace", Key::Backspace}, {"Up", Key::Up}, {"Down", Key::Down},   {"Left", Key::Left},
        {"Right", Key::Right}, {"W", Key::W},           {"A", Key::A},         {"S", Key::S},
        {"D", Key::D},         {"F12", Key::F12},
    };
    for (const auto& [n, k] : table)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

}  // namespace engine::sdl
