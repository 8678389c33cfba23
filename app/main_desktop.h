#pragma once
// The window's configuration from the command line's options: `roller`'s
// main() and the desktop's tests that run its backend. Header-only, as the
// app library builds without the desktop.

#include "app/Options.h"
#include "app/Program.h"
#include "engine/sdl/DesktopHost.h"

namespace app {

inline engine::sdl::DesktopConfig DesktopConfigFrom(const Options& options) {
    engine::sdl::DesktopConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.maxFps = options.maxFps;
    config.screenshotPath = options.screenshot;
    config.screenshotFrame = options.frames;
    config.fixedDeltaTime = options.dt;
    config.seed = options.seed;
    config.dataDir = options.dataDir;
    return config;
}

// The same for a run in a window, with what the run plays there.
inline engine::sdl::DesktopConfig DesktopConfigFrom(const Options& options, const WindowedRun& windowed) {
    engine::sdl::DesktopConfig config = DesktopConfigFrom(options);
    config.hooks = windowed.hooks;
    config.replay = windowed.replay;
    config.closeAtEnd = windowed.closeAtEnd;
    config.readContent = windowed.readContent;
    return config;
}

}  // namespace app
