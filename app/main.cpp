#include <filesystem>
#include <iostream>

#include "app/GameScene.h"
#include "app/HeadlessHost.h"
#include "app/Options.h"
#include "app/PreviewScene.h"
#include "app/Startup.h"
#include "engine/core/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "framework/startup/ProjectInitSettings.h"

#if ROLLER_HAS_DESKTOP
#include "engine/sdl/DesktopHost.h"
#endif

namespace {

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

// Pictures of every skin through the real renderer, off-screen.
int CapturePreviews(const app::Options& options, std::shared_ptr<const SkinLibrary> skins) {
    std::error_code error;
    std::filesystem::create_directories(options.capturePreviews, error);
    engine::sdl::DesktopConfig config = DesktopConfigFrom(options);
    config.width = config.height = app::kPreviewSize;
    config.capture = true;
    const std::string dir = options.capturePreviews;
    return engine::sdl::RunDesktop(config, [skins, dir](engine::Scene& scene) {
               app::BuildPreviewScene(scene, *skins, dir);
           }).exitCode;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (!options.capturePreviews.empty()) {
        auto skins = app::LoadSkinContent(options);
        if (!skins) return 1;
#if ROLLER_HAS_DESKTOP
        return CapturePreviews(options, skins);
#else
        std::cerr << "roller: --capture-previews needs the desktop build (its renderer)\n";
        return 2;
#endif
    }
    const engine::Scene::Builder buildScene = app::PlayerSceneBuilder(options);
    if (!buildScene) return 1;
    // The services for the whole run, with the sounds: a player hears the
    // game, and scripted runs report what it plays.
    const auto startup = app::LoadStartupContent(options);
#if ROLLER_HAS_DESKTOP
    // Scripts and the bot always run headless.
    if (!options.headless && options.script.empty() && options.autoplay == 0) {
        engine::sdl::DesktopRun run =
            engine::sdl::RunDesktop(DesktopConfigFrom(options), buildScene, app::StartupScene(startup));
        if (!run.noDisplay) {
            engine::Prefs::Save();
            app::EndStartup(startup.get());
            return run.exitCode;
        }
        // Without a display the bot plays a few levels instead, unless told what to run.
        std::cout << "roller: no display (" << run.reason << "), running headless instead\n";
        if (options.script.empty() && options.autoplay == 0) options.autoplay = 3;
    }
#endif
    // The desktop host opens it itself, once its platform knows the user's directory.
    engine::PersistentData::Open(engine::PersistentData::ResolveDirectory(options.dataDir));
    const int code = app::RunHeadless(options, startup, buildScene, std::cout);
    engine::Prefs::Save();
    return code;
}
