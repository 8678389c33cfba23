#include "engine/sdl/DesktopHost.h"

#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/DeviceAudioMixer.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/Renderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/host/HostEngine.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/InputMap.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/Window.h"
#include "engine/storage/PersistentData.h"
#include "engine/ui/InputRouter.h"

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

// F12 screenshots go to the data directory, or the working directory without one.
std::string ScreenshotDirectory() {
    return PersistentData::Directory().empty() ? "." : PersistentData::Directory();
}

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The viewport follows the drawable in pixels, not the window in points.
void UpdateScreen(Window& window, InputMap& input) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window.PixelSize(pw, ph);
    window.PointSize(ww, wh);
    input.SetGeometry(ww, wh, pw, ph);
    Platform::Current().SetScreenSize(pw, ph);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && ww > 0)
        Screen::SetDpi(ddpi * static_cast<float>(pw) / static_cast<float>(ww));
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

class Loop {
public:
    Loop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio)
        : window_(window),
          renderer_(renderer),
          host_(host),
          audio_(audio),
          router_(host.GetScene()),
          clock_(Now()) {}

    int Run() {
        UpdateScreen(window_, input_);
        while (running_) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                for (const InputEvent& ev : input_.Map(e)) Handle(ev);
            if (!running_) break;
            if (Paused()) {
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            host_.Frame(clock_.Next(Now()));
            int pw = 0, ph = 0;
            window_.PixelSize(pw, ph);
            renderer_.Render(host_.GetScene(), pw, ph);
            if (screenshotRequested_) {
                screenshotRequested_ = false;
                gl::WritePng(gl::ScreenshotPath(ScreenshotDirectory()), gl::ReadPixels(pw, ph));
            }
            window_.Swap();  // vsync paces the loop
            if (!presented_) {
                presented_ = true;
                std::chrono::duration<double> startup = std::chrono::steady_clock::now() - g_programStart;
                Log::Info("[Desktop]: first frame presented " + Seconds(startup.count()) + " after start");
            }
        }
        LogPeakMemory();
        return 0;
    }

private:
    bool Paused() const { return !focused_ || minimized_; }

    void Pause() {
        AudioMixer::SetPaused(true);
        audio_.SetPaused(true);
    }

    void Resume() {
        if (Paused()) return;
        clock_.Reset(Now());  // the time away does not reach the game
        AudioMixer::SetPaused(false);
        audio_.SetPaused(false);
    }

    void Handle(const InputEvent& ev) {
        switch (ev.action) {
            case InputAction::Quit: running_ = false; break;
            case InputAction::Resized: UpdateScreen(window_, input_); break;
            case InputAction::FocusLost:
                if (!focused_) break;
                focused_ = false;
                host_.GetEngine().SetApplicationFocus(false);
                Pause();
                break;
            case InputAction::FocusGained:
                if (focused_) break;
                focused_ = true;
                host_.GetEngine().SetApplicationFocus(true);
                Resume();
                break;
            case InputAction::Minimized:
                minimized_ = true;
                Pause();
                break;
            case InputAction::Restored:
                if (!minimized_) break;
                minimized_ = false;
                Resume();
                break;
            default:
                // While away nothing reaches the game but the way back.
                if (Paused()) break;
                switch (router_.Handle(ev)) {
                    case InputRouter::HostAction::Quit: running_ = false; break;
                    case InputRouter::HostAction::Screenshot: screenshotRequested_ = true; break;
                    case InputRouter::HostAction::None: break;
                }
                break;
        }
    }

    Window& window_;
    gl::Renderer& renderer_;
    HostEngine& host_;
    AudioDevice& audio_;
    InputMap input_;
    InputRouter router_;
    FrameClock clock_;
    bool running_ = true;
    bool focused_ = true;
    bool minimized_ = false;
    bool screenshotRequested_ = false;
    bool presented_ = false;
};

// Puts the headless platform back however the run ends.
struct PlatformScope {
    PlatformScope() { Platform::SetCurrent(std::make_shared<SdlPlatform>()); }
    ~PlatformScope() {
        AudioMixer::SetPaused(false);
        Platform::SetCurrent(nullptr);
    }
};

}  // namespace

DesktopRun RunDesktop(const DesktopConfig& config, const Scene::Builder& buildScene) {
    const bool screenshot = !config.screenshotPath.empty();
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
    if (!renderer.Init(window->IsGles(), config.fontPath, error)) {
        Log::Error("[Desktop]: renderer: " + error);
        return {1, false, {}};
    }
    PlatformScope platform;
    PersistentData::Open(PersistentData::ResolveDirectory(config.dataDir));
    int pw = 0, ph = 0;
    window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);

    Random::InitState(config.seed);
    if (screenshot) {
        // Sound plays nowhere, but playheads move exactly as in a headless run.
        HostEngine host;
        host.GetScene().Load(buildScene);
        return {RunScreenshot(config, *window, renderer, host), false, {}};
    }
    SoftMixer mixer;
    AudioDevice audio(mixer);
    HostEngine host(std::make_shared<DeviceAudioMixer>(mixer));
    host.GetScene().Load(buildScene);
    return {Loop(*window, renderer, host, audio).Run(), false, {}};
}

}  // namespace engine::sdl
