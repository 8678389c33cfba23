#pragma once
// The headless host: steps the game scene at a fixed frame time, no window.

#include <iosfwd>
#include <memory>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/core/Scene.h"

namespace Zandrel {
class ProjectInitSettings;
}

namespace app {

// Runs the host on the scene `build` makes, after the start-up scene of
// `startup`, on a screen of the options' width and height; returns the
// process exit code. A script's `screenshot` draws through `pictures`.
int RunHeadless(const Options& options, std::shared_ptr<Zandrel::ProjectInitSettings> startup,
                const engine::Scene::Builder& build, std::ostream& out, const PictureTaker& pictures = {});

}  // namespace app
