#include "engine/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/gl/ContextInfo.h"

namespace engine::sdl {
namespace {

void RequestContext(bool gles, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
constexpr bool kOneSurface = true;
#else
constexpr bool kOneSurface = false;
#endif

bool UserChoseDriver() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && *chosen;
}

// Whether a window system says it is there; SDL would otherwise probe each
// driver (noisily) and land on offscreen.
bool DisplayAnnounced() {
#if defined(__linux__) || defined(__FreeBSD__)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void SetInputHints() {
    // Touch gives finger events; synthesised mouse events would count a swipe twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace

VideoAhead::VideoAhead() {
    if (!UserChoseDriver() && !DisplayAnnounced()) return;
    SetInputHints();
    open_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;  // a failure is told when the window is made
}

VideoAhead::~VideoAhead() {
    if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string& error) {
    SetInputHints();
    const bool userChose = UserChoseDriver();
    if (config.requireDisplay && !userChose && !DisplayAnnounced()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    std::string driver = VideoDriverName();
    if (config.requireDisplay && !userChose && (driver == "offscreen" || driver == "dummy")) {
        error = "SDL found only its " + driver + " video driver";
        return nullptr;
    }
    // Off-screen GL comes from EGL without a window system; say so, or Mesa
    // probes for a Wayland socket and complains on stderr.
    if (driver == "offscreen") setenv("EGL_PLATFORM", "surfaceless", 0);
    if (config.videoReady) config.videoReady();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window that may be made again is shown once it is the one kept.
    flags |= config.hidden || !kOneSurface ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    const int samples = config.hidden ? 0 : config.samples;
    // Where the program has one surface for its life (a browser's canvas, a
    // phone's screen) it is asked for samples first. Elsewhere the first
    // window goes without: a driver that draws on the processor keeps it,
    // and asking one for samples costs a fifth of a second and 20 MB before
    // it tells what it is.
    const bool samplesFirst = kOneSurface && samples > 1;
    if (!w->MakeEitherFlavour(config, flags, samplesFirst ? samples : 0, error)) {
        if (!samplesFirst || !w->MakeEitherFlavour(config, flags, 0, error)) return nullptr;
        Log::Warning("[Window]: no multisampled context; edges are not smoothed");
    } else if (samples > 1 && gl::IsSoftwareRasteriser(gl::RendererName())) {
        // On the processor four samples cost about three times the frame.
        Log::Info("[Window]: " + gl::RendererName() + " draws on the processor; edges are not smoothed");
        if (samplesFirst) {
            w->Release();
            if (!w->Make(config, flags, w->gles_, 0, error)) return nullptr;
        }
    } else if (samples > 1 && !samplesFirst) {
        w->Release();
        if (!w->Make(config, flags, w->gles_, samples, error)) {
            Log::Warning("[Window]: no multisampled context; edges are not smoothed");
            if (!w->Make(config, flags, w->gles_, 0, error)) return nullptr;
        }
    }
    if (!config.hidden) SDL_ShowWindow(w->window_);
    // Adaptive vsync first, plain vsync otherwise; no vsync is only slower to pace.
    if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    error.clear();
    return w;
}

bool Window::MakeEitherFlavour(const WindowConfig& config, Uint32 flags, int samples, std::string& error) {
    for (bool gles : {config.preferGles, !config.preferGles}) {
        if (!Make(config, flags, gles, samples, error)) continue;
        gles_ = gles;
        return true;
    }
    return false;
}

bool Window::Make(const WindowConfig& config, Uint32 flags, bool gles, int samples, std::string& error) {
    RequestContext(gles, samples);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_) return true;
    error = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

void Window::Release() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

Window::~Window() {
    Release();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PixelSize(int& width, int& height) const { SDL_GetWindowSizeInPixels(window_, &width, &height); }

void Window::PointSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

std::unique_ptr<Window> CreateOffscreenWindow(WindowConfig config, std::string& error) {
    config.fullscreen = false;
    config.hidden = true;
    config.vsync = false;
    config.requireDisplay = false;
    const bool userChose = UserChoseDriver();
    if (!userChose) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<Window> window = Window::Create(config, error);
    if (!window && !userChose && DisplayAnnounced()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
        window = Window::Create(config, error);
    }
    return window;
}

std::string VideoDriverName() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace engine::sdl
