#pragma once
// The SDL window with its GL context: OpenGL 3.3 core, or OpenGL ES 3.0
// when core is not available (or asked for). The renderer (engine/gl)
// draws into whichever context is current.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// SDL itself stays in the .cpp files that call it.
struct SDL_Window;

namespace engine::sdl {

struct WindowConfig {
    int width = 540;  // points; portrait phone by default
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // screenshots and tests draw into a framebuffer object
    bool preferGles = false;
    bool vsync = true;
    // Multisampled edges for a visible window; a context that cannot have
    // them, or that draws on the processor, is made without (hidden windows
    // draw into a target of their own).
    int samples = 4;
    // Refuse SDL's display-less drivers (offscreen, dummy) unless the user chose one.
    bool requireDisplay = false;
    std::string title = "roller";
    // Called once SDL's video is up on a driver that will do, before the
    // window is made (which loads the GL driver): work that needs to know a
    // window is coming can start beside it.
    std::function<void()> videoReady;
};

class Window {
public:
    // nullptr and `error` filled when no window or context can be made.
    static std::unique_ptr<Window> Create(const WindowConfig& config, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return window_; }
    bool IsGles() const { return gles_; }
    // Size of the drawable in pixels (the viewport), not in points.
    void PixelSize(int& width, int& height) const;
    void PointSize(int& width, int& height) const;
    void Swap();

private:
    Window() = default;
    // A window and its context as asked for, current; false with `error` filled.
    bool Make(const WindowConfig& config, uint32_t flags, bool gles, int samples, std::string& error);
    // The preferred GL flavour, else the other.
    bool MakeEitherFlavour(const WindowConfig& config, uint32_t flags, int samples, std::string& error);
    void Release();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool gles_ = false;
};

// A hidden window for drawing without a screen (screenshots, render tests,
// benchmarks): SDL's offscreen driver (EGL on Mesa's software renderer)
// unless SDL_VIDEODRIVER names one; failing that, whatever display there is.
// The size and GL flavour come from `config`; it never shows or waits for vsync.
std::unique_ptr<Window> CreateOffscreenWindow(WindowConfig config, std::string& error);

// SDL's video opened ahead of the window where a display is announced, for
// the run: opening it may start a helper process (a copy of the program as
// it is then), cheapest while the program is small and has no other
// threads. The window made later shares it.
class VideoAhead {
public:
    VideoAhead();
    ~VideoAhead();
    VideoAhead(const VideoAhead&) = delete;
    VideoAhead& operator=(const VideoAhead&) = delete;

private:
    bool open_ = false;
};

// The video driver SDL picked, for telling "no display" from a real screen.
std::string VideoDriverName();

}  // namespace engine::sdl
