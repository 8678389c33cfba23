#include "engine/sdl/DesktopHost.h"

#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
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

}  // namespace

DesktopRun RunDesktop(const DesktopConfig& config, const Scene::Builder& buildScene,
                      const Scene::Builder& startupScene) {
    const bool screenshot = !config.screenshotPath.empty() || config.capture;
    // The glyphs are baked while the window and its context are made; what
    // the bake logs comes after the window's lines.
    // The game's texts are installed by now; their characters are baked too.
    const auto texts = Strings::Catalogue();
    std::future<std::pair<gl::BakedGlyphs, std::vector<LogLine>>> glyphs =
        std::async(std::launch::async, [fontPath = config.fontPath, texts] {
            LogHold hold;
            gl::BakedGlyphs baked = gl::BakeGlyphs(fontPath, texts ? texts->Codepoints() : std::vector<uint32_t>{});
            return std::pair{std::move(baked), hold.Take()};
        });
    std::string error;
    std::unique_ptr<Window> window;
    WindowConfig wc;
    wc.width = config.width;
    wc.height = config.height;
    if (screenshot) {
        // A screenshot needs no screen.
        window = CreateOffscreenWindow(wc, error);
        if (!window) {
            Log::Error("[Desktop]: cannot open a GL context for the screenshot: " + error);
            return {1, false, {}};
        }
    } else {
        wc.fullscreen = config.fullscreen;
        wc.requireDisplay = true;
        window = Window::Create(wc, error);
        if (!window) return {0, true, error};
    }
    Log::Info("[Desktop]: " + VideoDriverName() + ", " + gl::DescribeContext());

    gl::Renderer renderer;
    auto [baked, bakeLines] = glyphs.get();
    Log::WriteAll(bakeLines);
    if (!renderer.Init(window->IsGles(), std::move(baked), error)) {
        Log::Error("[Desktop]: renderer: " + error);
        return {1, false, {}};
    }
    PlatformScope platform;
    PersistentData::Open(PersistentData::ResolveDirectory(config.dataDir));
    int pw = 0, ph = 0;
    window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);

    Random::InitState(config.seed);
    if (config.hooks.beforeLoad) config.hooks.beforeLoad();
    if (screenshot) {
        // Sound plays nowhere, but playheads move exactly as in a headless run.
        HostEngine host;
        if (startupScene) host.GetScene().Load(startupScene);
        host.GetScene().Load(buildScene);
        return {config.capture ? RunCapture(config, *window, renderer, host) : RunScreenshot(config, *window, renderer, host),
                false, {}};
    }
    SoftMixer mixer;
    AudioDevice audio(mixer, AudioDevice::Start::Later);
    HostEngine host(std::make_shared<DeviceAudioMixer>(mixer));
    if (startupScene) host.GetScene().Load(startupScene);
    host.GetScene().Load(buildScene);
    if (config.replay) {
        ReplayLoop loop(*window, renderer, host, audio, *config.replay);
        loop.closeAtEnd = config.closeAtEnd;
        return {RunReplay(loop, config.hooks, host.GetScene()), false, {}};
    }
    HostLoop loop(*window, renderer, host, audio);
    const double maxFps = config.maxFps == 0 ? RefreshRate(*window) : config.maxFps;
    return {RunLoop(loop, config.hooks, host.GetScene(), maxFps), false, {}};
}

}  // namespace engine::sdl
