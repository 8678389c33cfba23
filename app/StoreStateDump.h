#pragma once
// The store's sections of the scripted-play dump: what the store screen
// and the chest room show, and what the player owns and has selected.

#include <nlohmann/json.hpp>

namespace app {

nlohmann::ordered_json DumpStore();
nlohmann::ordered_json DumpChest();

}  // namespace app
