// `roller`: the game in a window, or headless when asked or without a display.
#include "app/Program.h"

#if ROLLER_HAS_DESKTOP
#include <filesystem>

#include "app/main_desktop.h"
#include "app/PreviewScene.h"
#include "engine/audio/ClipRenderer.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/OffscreenPictures.h"
#include "engine/sdl/Window.h"
#endif

namespace {

#if ROLLER_HAS_DESKTOP
std::optional<int> RunOnDesktop(const app::Options& options, const engine::Scene::Builder& build,
                                const engine::Scene::Builder& startup, const app::WindowedRun& windowed,
                                std::string& reason) {
    // The sounds are made while the window opens and the first frames run.
    std::optional<engine::ClipRenderer> sounds;
    if (options.screenshot.empty()) sounds.emplace(engine::AudioClips::All());
    const engine::sdl::DesktopConfig config = app::DesktopConfigFrom(options, windowed);
    engine::sdl::DesktopRun run = engine::sdl::RunDesktop(config, build, startup);
    if (run.noDisplay) {
        reason = run.reason;
        return std::nullopt;
    }
    return run.exitCode;
}

// Pictures of every skin through the real renderer, off-screen.
int CapturePreviews(const app::Options& options, std::shared_ptr<const SkinLibrary> skins) {
    std::error_code error;
    std::filesystem::create_directories(options.capturePreviews, error);
    engine::sdl::DesktopConfig config = app::DesktopConfigFrom(options);
    config.width = config.height = app::kPreviewSize;
    config.capture = true;
    const std::string dir = options.capturePreviews;
    return engine::sdl::RunDesktop(config, [skins, dir](engine::Scene& scene) {
               app::BuildPreviewScene(scene, *skins, dir);
           }).exitCode;
}

// A play script's screenshots: the headless scene drawn off-screen.
std::string TakePicture(engine::Scene& scene, const std::string& path) {
    static engine::sdl::OffscreenPictures pictures;
    return pictures.Take(scene, path);
}

// Opened before the content is read, for the whole run.
std::optional<engine::sdl::VideoAhead> g_videoAhead;

const app::DesktopBackend kDesktop{RunOnDesktop, CapturePreviews, TakePicture, [] { g_videoAhead.emplace(); }};
const app::DesktopBackend* const kBackend = &kDesktop;
#else
const app::DesktopBackend* const kBackend = nullptr;  // built without the desktop backend
#endif

}  // namespace

int main(int argc, char** argv) {
    const int code = app::RunRoller(argc, argv, kBackend);
#if ROLLER_HAS_DESKTOP
    g_videoAhead.reset();
#endif
    return code;
}
