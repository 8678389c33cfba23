#pragma once
// The screens' sections of the scripted-play dump: what the HUD, the
// level-complete screen and the settings window show, the sounds started
// and the vibrations made since the previous dump.

#include <cstddef>

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace app {

nlohmann::ordered_json DumpUI(const engine::Scene& scene);
// The language and the accessibility settings with what they change on the
// board; null until the game speaks another language than English or the
// player has set one of the settings (or the system asks for less motion),
// so a first launch's dump on an English system reads as it always has.
nlohmann::ordered_json DumpAccessibility();
// Takes the sounds started since the previous call.
nlohmann::ordered_json DumpAudio();
// Milliseconds of the current platform's vibrations after the first `seen`
// (none off the headless platform, which does not record them); moves
// `seen` past them.
nlohmann::ordered_json DumpVibrations(std::size_t& seen);

}  // namespace app
