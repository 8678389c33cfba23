#pragma once
// The texts of the game (content/strings/<language>.json) for the run.

#include <memory>

#include "app/Options.h"

namespace engine {
struct StringCatalogue;
}

namespace app {

// Every language of the content directory; what is wrong is logged, and a
// text a language lacks shows in English.
std::shared_ptr<const engine::StringCatalogue> LoadStringsContent(const Options& options);

// Installs the texts shipped with the build, unless texts are installed already.
void EnsureStrings();

}  // namespace app
