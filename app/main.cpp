#include <iostream>

#include "app/HeadlessHost.h"
#include "app/Options.h"
#include "engine/core/Scene.h"

#if ROLLER_HAS_DESKTOP
#include "engine/sdl/DesktopHost.h"
#endif

namespace {

// Stands in for the game scene until it is built in code.
void BuildScene(engine::Scene& scene) { scene.CreateObject("Main Camera"); }

#if ROLLER_HAS_DESKTOP
engine::sdl::DesktopConfig DesktopConfigFrom(const app::Options& options) {
    engine::sdl::DesktopConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.screenshotPath = options.screenshot;
    config.screenshotFrame = options.frames;
    config.fixedDeltaTime = options.dt;
    config.seed = options.seed;
    config.dataDir = options.dataDir;
    return config;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
#if ROLLER_HAS_DESKTOP
    if (!options.headless) {
        engine::sdl::DesktopRun run = engine::sdl::RunDesktop(DesktopConfigFrom(options), BuildScene);
        if (!run.noDisplay) return run.exitCode;
        // Until scripted autoplay exists the fallback is the plain headless run.
        std::cout << "roller: no display (" << run.reason << "), running headless instead\n";
    }
#endif
    return app::RunHeadless(options, std::cout);
}
