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

namespace {

// `roller --replay FILE` in a window: the recording plays instead of the
// player, and its verdict is told when it ends. Without a display it is
// replayed headless.
std::optional<int> ReplayInWindow(const Options& options, const DesktopBackend& desktop) {
    std::optional<LoadedReplay> loaded = LoadReplay(options, std::cerr);
    if (!loaded) return kReplayRefused;
    ReplayDataDirectory dir;
    if (std::string error; !dir.Prepare(*loaded, error)) {
        std::cerr << "replay: " << error << "\n";
        return kReplayRefused;
    }
    Options o = loaded->options;
    o.dataDir = dir.Path();
    o.width = loaded->replay.header.width;
    o.height = loaded->replay.header.height;
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    const engine::Scene::Builder build = PlayerSceneBuilder(o, [&o, &startup] { startup = LoadStartupContent(o); });
    if (!build) return 1;
    ReplayCheck check(loaded->replay);
    std::size_t vibrationsDumped = 0;
    int status = 0;
    WindowedRun windowed;
    windowed.replay = loaded->events;
    windowed.hooks.beforeLoad = [&loaded] { ApplyRecordedPlatform(loaded->replay.header, false); };
    windowed.hooks.onFed = [&check, &vibrationsDumped](const engine::HostEvent& e) {
        check.Fed(e);
        // The host took a dump here: take it too, for what it takes away.
        if (e.kind == engine::HostEvent::Kind::Dump && engine::Engine::Current())
            (void)RecordedDump(engine::Engine::Current()->GetScene(), vibrationsDumped);
    };
    windowed.hooks.onEnd = [&](engine::Scene& scene) { status = check.Finish(RecordedDump(scene, vibrationsDumped), std::cerr); };
    std::string reason;
    const std::optional<int> code = desktop.run(o, build, StartupScene(startup, o.locales), windowed, reason);
    if (!code) {
        std::cout << "roller: no display (" << reason << "), replaying headless instead\n";
        return std::nullopt;
    }
    engine::Prefs::Save();
    EndStartup(startup.get());
    return *code != 0 ? *code : status;
}

}  // namespace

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
    // The services for the whole run, with the sounds: a player hears the
    // game, and scripted runs report what it plays. Read beside the game's content.
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    const engine::Scene::Builder buildScene =
        PlayerSceneBuilder(options, [&options, &startup] { startup = LoadStartupContent(options); });
    if (!buildScene) return 1;
    // Scripts and the bot always run headless.
    if (desktop && !options.headless && options.script.empty() && options.autoplay == 0) {
        std::string reason;
        LiveRecording recording(options, "desktop");
        const WindowedRun windowed{recording.Hooks(), nullptr};
        const engine::Scene::Builder startupScene = StartupScene(startup, options.locales);
        if (const std::optional<int> code = desktop->run(options, buildScene, startupScene, windowed, reason)) {
            engine::Prefs::Save();
            EndStartup(startup.get());
            return *code;
        }
        // Without a display the bot plays a few levels instead.
        std::cout << "roller: no display (" << reason << "), running headless instead\n";
        options.autoplay = 3;
    }
    // The desktop host opens it itself, once its platform knows the user's directory.
    engine::PersistentData::Open(engine::PersistentData::ResolveDirectory(options.dataDir));
    const int code =
        RunHeadless(options, startup, buildScene, std::cout, desktop ? desktop->pictures : PictureTaker{});
    engine::Prefs::Save();
    return code;
}

}  // namespace app
