#pragma once
// A hidden window with a GL context for render tests, without a display
// (engine::sdl::CreateOffscreenWindow; with no offscreen GL, run the tests
// under `xvfb-run -a`).

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/sdl/Window.h"

namespace testing_gl {

// Keeps SDL video and the GL driver loaded for the whole run: unloading
// the driver between tests would turn its caches into leaks of an unknown
// module that the leak checker cannot attribute. Call it with the video
// driver of the test chosen.
inline void PinGlDriver() {
    static bool pinned = false;
    if (pinned || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "offscreen") setenv("EGL_PLATFORM", "surfaceless", 0);
    pinned = SDL_GL_LoadLibrary(nullptr) == 0;
}

inline std::unique_ptr<engine::sdl::Window> OpenWindow(int width, int height, bool gles, std::string& error) {
    engine::sdl::WindowConfig config;
    config.width = width;
    config.height = height;
    config.preferGles = gles;
    auto window = engine::sdl::CreateOffscreenWindow(config, error);
    if (window) PinGlDriver();
    return window;
}

}  // namespace testing_gl
