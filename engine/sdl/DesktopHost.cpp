#include "engine/sdl/DesktopHost.h"

#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/DeviceAudioMixer.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/Renderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/host/HostEngine.h"
#include "engine/locale/Strings.h"
#include "engine/render/FrameCapture.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/HostLoop.h"
#include "engine/sdl/ReplayLoop.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/Window.h"
#include "engine/storage/PersistentData.h"

namespace engine::sdl {
namespace {

// Taken while the program is being set up, before main: the start of a cold start.
const auto g_programStart = std::chrono::steady_clock::now();

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", s);
    return text;
}

void LogPeakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        Log::Info("[Desktop]: peak resident memory " + std::to_string(usage.ru_maxrss / 1024) + " MB");
}

// Steps a fixed number of frames at a fixed frame time and writes the last one.
int RunScreenshot(const DesktopConfig& config, Window& window, gl::Renderer& renderer, HostEngine& host) {
    int pw = 0, ph = 0;
    window.PixelSize(pw, ph);
    for (long i = 0; i < config.screenshotFrame; ++i) {
        SDL_PumpEvents();
        host.Frame(static_cast<float>(config.fixedDeltaTime));
    }
    gl::PixelImage image = gl::CaptureFrame(renderer, host.GetScene(), pw, ph);
    return !image.rgba.empty() && gl::WritePng(config.screenshotPath, image) ? 0 : 1;
}

// Steps fixed frames, writing the pictures each frame asks for, until the
// scene says it has asked for all.
int RunCapture(const DesktopConfig& config, Window& window, gl::Renderer& renderer, HostEngine& host) {
    int pw = 0, ph = 0;
    window.PixelSize(pw, ph);
    FrameCapture::Reset();
    for (long i = 0; i < config.captureFrameLimit; ++i) {
        SDL_PumpEvents();
        host.Frame(static_cast<float>(config.fixedDeltaTime));
        const std::vector<std::string> paths = FrameCapture::TakeRequests();
        if (!paths.empty()) {
            const gl::PixelImage image = gl::CaptureFrame(renderer, host.GetScene(), pw, ph);
            for (const std::string& path : paths) {
                if (image.rgba.empty() || !gl::WritePng(path, image)) {
                    Log::Error("[Desktop]: cannot write " + path);
                    return 1;
                }
            }
        }
        if (FrameCapture::Finished()) return 0;
    }
    Log::Error("[Desktop]: the capture did not finish in " + std::to_string(config.captureFrameLimit) + " frames");
    return 1;
}

// The window's display's refresh rate, 60 where it is not known.
double RefreshRate(const Window& window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// Waits until `until` (seconds on Now()) unless input comes first; true when it did.
bool WaitForInputUntil(double until) {
    for (double left = until - Now(); left > 0; left = until - Now()) {
        const int ms = static_cast<int>(left * 1000);
        if (ms == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
            return false;
        }
        if (SDL_WaitEventTimeout(nullptr, ms)) return true;
    }
    return false;
}

// Steps until the player quits, resting while the game is away, paced to
// `maxFps` (none at or below 0) and slower while the board rests.
int RunLoop(HostLoop& loop, const HostHooks& hooks, Scene& scene, double maxFps) {
    loop.onFirstFrame = [] {
        std::chrono::duration<double> startup = std::chrono::steady_clock::now() - g_programStart;
        Log::Info("[Desktop]: first frame presented " + Seconds(startup.count()) + " after start");
    };
    loop.Driver().onFed = hooks.onFed;
    if (hooks.onToggleRecording) loop.onToggleRecording = [&] { hooks.onToggleRecording(scene); };
    FramePacer pacer;
    while (loop.Step()) {
        if (loop.Paused()) {
            SDL_WaitEventTimeout(nullptr, 100);
            pacer.Restart();
            continue;
        }
        const bool resting = loop.RestingFrames() >= kRestingAfterFrames;
        const bool slower = maxFps <= 0 || maxFps > kRestingFramesPerSecond;
        pacer.SetRate(resting && slower ? kRestingFramesPerSecond : maxFps);
        // Input goes to the next frame at once, at full rate.
        if (WaitForInputUntil(pacer.StartAt(Now()))) pacer.Restart();
    }
    if (hooks.onEnd) hooks.onEnd(scene);
    LogPeakMemory();
    return 0;
}

int RunReplay(ReplayLoop& loop, const HostHooks& hooks, Scene& scene) {
    loop.Driver().onFed = hooks.onFed;
    bool ended = false;
    while (loop.Step()) {
        if (loop.Finished() && !ended) {
            ended = true;
            if (hooks.onEnd) hooks.onEnd(scene);
        }
    }
    if (!ended && hooks.onEnd) hooks.onEnd(scene);
    return 0;
}

// Puts the headless platform back however the run ends.
struct PlatformScope {
    PlatformScope() { Platform::SetCurrent(std::make_shared<SdlPlatform>()); }
    ~PlatformScope() {
        AudioMixer::SetPaused(false);
        Platform::SetCurrent(nullptr);
    }
};

// The glyphs of the game's texts (installed by now), baked on a thread of
// their own while the window and its context are made; what the bake logs
// comes after the window's lines.
using GlyphBake = std::future<std::pair<gl::BakedGlyphs, std::vector<LogLine>>>;

GlyphBake BakeGlyphsAside(const DesktopConfig& config) {
    const auto texts = Strings::Catalogue();
    return std::async(std::launch::async, [fontPath = config.fontPath, texts] {
        LogHold hold;
        gl::BakedGlyphs baked = gl::BakeGlyphs(fontPath, texts ? texts->Codepoints() : std::vector<uint32_t>{});
        return std::pair{std::move(baked), hold.Take()};
    });
}

bool InitRenderer(gl::Renderer& renderer, const Window& window, GlyphBake& glyphs) {
    Log::Info("[Desktop]: " + VideoDriverName() + ", " + gl::DescribeContext());
    auto [baked, bakeLines] = glyphs.get();
    Log::WriteAll(bakeLines);
    std::string error;
    if (renderer.Init(window.IsGles(), std::move(baked), error)) return true;
    Log::Error("[Desktop]: renderer: " + error);
    return false;
}

// Opens the data directory and seeds the run, as every host does before its scene.
void PrepareRun(const DesktopConfig& config) {
    PersistentData::Open(PersistentData::ResolveDirectory(config.dataDir));
    Random::InitState(config.seed);
    if (config.hooks.beforeLoad) config.hooks.beforeLoad();
}

void LoadScenes(HostEngine& host, const Scene::Builder& buildScene, const Scene::Builder& startupScene) {
    if (startupScene) host.GetScene().Load(startupScene);
    host.GetScene().Load(buildScene);
}

// Screenshots and captures: an off-screen window, fixed steps, no sound.
DesktopRun RunOffscreen(const DesktopConfig& config, const Scene::Builder& buildScene,
                        const Scene::Builder& startupScene) {
    Scene::Builder build = buildScene, startup = startupScene;
    if (config.readContent && !config.readContent(build, startup)) return {1, false, {}};
    GlyphBake glyphs = BakeGlyphsAside(config);
    std::string error;
    WindowConfig wc;
    wc.width = config.width;
    wc.height = config.height;
    std::unique_ptr<Window> window = CreateOffscreenWindow(wc, error);
    if (!window) {
        Log::Error("[Desktop]: cannot open a GL context for the screenshot: " + error);
        return {1, false, {}};
    }
    gl::Renderer renderer;
    if (!InitRenderer(renderer, *window, glyphs)) return {1, false, {}};
    PlatformScope platform;
    int pw = 0, ph = 0;
    window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);
    PrepareRun(config);
    // Sound plays nowhere, but playheads move exactly as in a headless run.
    HostEngine host;
    LoadScenes(host, build, startup);
    return {config.capture ? RunCapture(config, *window, renderer, host) : RunScreenshot(config, *window, renderer, host),
            false, {}};
}

// The scene is built on a thread of its own while the window is made (most
// of which is the GL driver loading), at the size the window is asked for;
// a drawable of another size reaches it as the first frame's screen.
struct SceneAside {
    std::unique_ptr<HostEngine> host;  // none: the content was broken
    std::shared_ptr<DeviceAudioMixer> sound;
    std::vector<LogLine> lines;
    GlyphBake glyphs;  // started once the content's texts are in
};

DesktopRun RunWindowed(const DesktopConfig& config, const Scene::Builder& buildScene,
                       const Scene::Builder& startupScene) {
    // Without content to read the texts are in already.
    GlyphBake glyphs = config.readContent ? GlyphBake{} : BakeGlyphsAside(config);
    SoftMixer mixer;
    std::optional<PlatformScope> platform;
    std::future<SceneAside> scene;
    WindowConfig wc;
    wc.width = config.width;
    wc.height = config.height;
    wc.fullscreen = config.fullscreen;
    wc.requireDisplay = true;
    wc.videoReady = [&] {
        platform.emplace();
        int width = config.width, height = config.height;
        SDL_DisplayMode desktop{};
        if (config.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            width = desktop.w;
            height = desktop.h;
        }
        Platform::Current().SetScreenSize(width, height);
        scene = std::async(std::launch::async, [&] {
            LogHold hold;
            SceneAside aside;
            Scene::Builder build = buildScene, startup = startupScene;
            if (config.readContent) {
                if (!config.readContent(build, startup)) {
                    aside.lines = hold.Take();
                    return aside;
                }
                aside.glyphs = BakeGlyphsAside(config);
            }
            PrepareRun(config);
            aside.sound = std::make_shared<DeviceAudioMixer>(mixer);
            aside.sound->HoldMakingAside(true);  // until the first frame is on screen
            aside.host = std::make_unique<HostEngine>(aside.sound);
            LoadScenes(*aside.host, build, startup);
            gl::PaintShownTextures(aside.host->GetScene());
            aside.lines = hold.Take();
            return aside;
        });
    };
    std::string error;
    std::unique_ptr<Window> window = Window::Create(wc, error);
    if (!window) {
        if (scene.valid()) Log::WriteAll(scene.get().lines);  // built for nothing: the window could not be made after all
        return {0, true, error};
    }
    // The scene's lines (the content's among them) come after the window's and the renderer's.
    SceneAside aside = scene.get();
    if (aside.glyphs.valid()) glyphs = std::move(aside.glyphs);
    if (!aside.host) {
        Log::WriteAll(aside.lines);
        return {1, false, {}};
    }
    gl::Renderer renderer;
    const bool drawing = InitRenderer(renderer, *window, glyphs);
    Log::WriteAll(aside.lines);
    const std::shared_ptr<DeviceAudioMixer> sound = std::move(aside.sound);
    const std::unique_ptr<HostEngine> host = std::move(aside.host);
    if (!drawing) return {1, false, {}};
    int pw = 0, ph = 0;
    window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);
    AudioDevice audio(mixer, AudioDevice::Start::Later);
    if (config.replay) {
        sound->HoldMakingAside(false);
        ReplayLoop loop(*window, renderer, *host, audio, *config.replay);
        loop.closeAtEnd = config.closeAtEnd;
        return {RunReplay(loop, config.hooks, host->GetScene()), false, {}};
    }
    HostLoop loop(*window, renderer, *host, audio);
    loop.afterFirstFrame = [&sound] { sound->HoldMakingAside(false); };
    const double maxFps = config.maxFps == 0 ? RefreshRate(*window) : config.maxFps;
    return {RunLoop(loop, config.hooks, host->GetScene(), maxFps), false, {}};
}

}  // namespace

DesktopRun RunDesktop(const DesktopConfig& config, const Scene::Builder& buildScene,
                      const Scene::Builder& startupScene) {
    if (!config.screenshotPath.empty() || config.capture) return RunOffscreen(config, buildScene, startupScene);
    return RunWindowed(config, buildScene, startupScene);
}

}  // namespace engine::sdl
