#pragma once
// The screens' sections of the scripted-play dump: what the HUD, the
// level-complete screen and the settings window show, the sounds started
// and the vibrations made since the previous dump.

#include <cstddef>

#include <nlohmann/json.hpp>

namespace engine {
class HeadlessPlatform;
class Scene;
}  // namespace engine

namespace app {

nlohmann::ordered_json DumpUI(const engine::Scene& scene);
// Takes the sounds started since the previous call.
nlohmann::ordered_json DumpAudio();
// The vibrations after the first `seen`; moves `seen` past them.
nlohmann::ordered_json DumpVibrations(const engine::HeadlessPlatform& platform, std::size_t& seen);

}  // namespace app
