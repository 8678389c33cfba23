#include "engine/sdl/Window.h"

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

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string& error) {
    // Touch gives finger events; synthesised mouse events would count a swipe twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    const int samples = config.hidden ? 0 : config.samples;
    bool software = false;  // a multisampled context was made, but on the processor
    for (bool gles : {config.preferGles, !config.preferGles}) {
        // Multisampled first; without when the driver cannot (the edges are then jagged).
        for (int tried : {samples, 0}) {
            if (tried == 0 && samples > 1 && !software) Log::Warning("[Window]: no multisampled context; edges are not smoothed");
            RequestContext(gles, tried);
            w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, flags);
            if (!w->window_) {
                error = SDL_GetError();
                continue;
            }
            w->context_ = SDL_GL_CreateContext(w->window_);
            if (w->context_ && tried > 1 && gl::IsSoftwareRasteriser(gl::RendererName())) {
                // On the processor four samples cost about three times the frame.
                Log::Info("[Window]: " + gl::RendererName() + " draws on the processor; edges are not smoothed");
                SDL_GL_DeleteContext(w->context_);
                w->context_ = nullptr;
                SDL_DestroyWindow(w->window_);
                w->window_ = nullptr;
                software = true;
                continue;
            }
            if (w->context_) {
                w->gles_ = gles;
                break;
            }
            error = SDL_GetError();
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
            if (tried == 0) break;
        }
        if (w->context_) break;
    }
    if (!w->context_) return nullptr;  // the destructor releases the video subsystem
    // Adaptive vsync first, plain vsync otherwise; no vsync is only slower to pace.
    if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    error.clear();
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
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
