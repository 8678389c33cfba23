#include "app/Program.h"

#include <iostream>

#include "app/GameScene.h"
#include "app/HeadlessHost.h"
#include "app/Startup.h"
#include "app/replay/LiveRecording.h"
#include "app/replay/ReplayRun.h"
#include "app/replay/SessionRecorder.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "framework/startup/ProjectInitSettings.h"

namespace app {

int RunRoller(int argc, char** argv, const DesktopBackend* desktop) {
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    if (!options.replay.empty()) {
        if (desktop && !options.headless)
            if (const std::optional<int> code = ReplayInWindow(options, *desktop)) return *code;
        return RunReplayHeadless(options, std::cout, std::cerr);
    }
    if (!desktop && !options.screenshot.empty()) {
        std::cerr << "roller: --screenshot needs the desktop build (its renderer)\n";
        return 2;
    }
    if (!options.capturePreviews.empty()) {
        auto skins = LoadSkinContent(options);
        if (!skins) return 1;
        if (desktop) return desktop->capturePreviews(options, skins);
        std::cerr << "roller: --capture-previews needs the desktop build (its renderer)\n";
        return 2;
    }
    // Scripts and the bot always run headless.
    const bool windowed = desktop && !options.headless && options.script.empty() && options.autoplay == 0;
    if (windowed && desktop->beforeWindowedRun) desktop->beforeWindowedRun();
    // The services for the whole run, with the sounds: a player hears the
    // game, and scripted runs report what it plays. Read beside the game's content.
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    engine::Scene::Builder buildScene;
    bool contentRead = false;
    auto readContent = [&options, &startup, &buildScene, &contentRead] {
        contentRead = true;
        buildScene = PlayerSceneBuilder(options, [&options, &startup] { startup = LoadStartupContent(options); });
        return static_cast<bool>(buildScene);
    };
    if (windowed) {
        std::string reason;
        LiveRecording recording(options, "desktop");
        WindowedRun windowed;
        windowed.hooks = recording.Hooks();
        // A window's content is read on its scene's thread while the window opens.
        windowed.readContent = [&](engine::Scene::Builder& build, engine::Scene::Builder& startupScene) {
            if (!readContent()) return false;
            build = buildScene;
            startupScene = StartupScene(startup, options.locales);
            return true;
        };
        if (const std::optional<int> code = desktop->run(options, nullptr, nullptr, windowed, reason)) {
            if (!buildScene) return *code;  // the content was broken: nothing ran
            engine::Prefs::Save();
            EndStartup(startup.get());
            return *code;
        }
        // Without a display the bot plays a few levels instead.
        std::cout << "roller: no display (" << reason << "), running headless instead\n";
        options.autoplay = 3;
    }
    if (!contentRead) readContent();
    if (!buildScene) return 1;
    // The desktop host opens it itself, once its platform knows the user's directory.
    engine::PersistentData::Open(engine::PersistentData::ResolveDirectory(options.dataDir));
    const int code =
        RunHeadless(options, startup, buildScene, std::cout, desktop ? desktop->pictures : PictureTaker{});
    engine::Prefs::Save();
    return code;
}

}  // namespace app
