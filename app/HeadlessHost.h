#pragma once
// The headless host: steps the game scene at a fixed frame time, no window.

#include <iosfwd>

#include "app/Options.h"
#include "engine/core/Scene.h"

namespace app {

// Runs the host on the scene `build` makes; returns the process exit code.
int RunHeadless(const Options& options, const engine::Scene::Builder& build, std::ostream& out);

}  // namespace app
