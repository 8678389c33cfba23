#pragma once
// The desktop host: a window, the frame loop, input, sound and the GL
// renderer around one engine::HostEngine. No SDL or GL types leak out of here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/host/HostEvent.h"
#include "engine/host/HostHooks.h"

namespace engine::sdl {

struct DesktopConfig {
    int width = 540;  // window size in points
    int height = 960;
    bool fullscreen = false;
    // With a path: step `screenshotFrame` frames of `fixedDeltaTime`, write
    // that frame to the PNG and stop (no vsync, no real clock, no input).
    std::string screenshotPath;
    long screenshotFrame = 1;
    // Off-screen at fixed steps like a screenshot, writing every picture the
    // scene asks for (engine::FrameCapture) until it finishes, or fails
    // after `captureFrameLimit` frames.
    bool capture = false;
    long captureFrameLimit = 100000;
    double fixedDeltaTime = 1.0 / 60.0;
    // The window's frames per second at most, for a swap that does not wait
    // for the display; 0: the display's refresh rate (60 where unknown);
    // below 0: no limit. A board at rest (nothing but decoration moving)
    // draws at kRestingFramesPerSecond, and at full rate again on the first
    // input or change.
    double maxFps = 0;
    uint64_t seed = 1;
    // Settings, saves and F12 screenshots; empty: the user's data directory.
    std::string dataDir;
    std::string fontPath;  // empty: the default font
    HostHooks hooks;
    // With events: they are played in the window instead of the player's
    // input, at the pace they were recorded (Space pauses, the right arrow
    // steps a frame while paused, Escape closes); up to the first `mark`
    // they run without waiting. The window stays open at the end unless
    // `closeAtEnd`.
    std::shared_ptr<const std::vector<HostEvent>> replay;
    bool closeAtEnd = false;
    // Where set, the content a window's scene needs is read on the scene's
    // own thread while the window opens, and gives the builders in place of
    // those RunDesktop is given (the texts come with it, so the glyphs are
    // baked after it). False: the content is broken (what is wrong is
    // logged), and the run ends with 1 without a frame, window or not.
    std::function<bool(Scene::Builder& build, Scene::Builder& startup)> readContent;
};

inline constexpr double kRestingFramesPerSecond = 30;
// Frames of rest before the rate falls: a pause between two swipes keeps it.
inline constexpr long kRestingAfterFrames = 30;

struct DesktopRun {
    int exitCode = 0;
    bool noDisplay = false;  // nothing ran; the caller may fall back to the headless host
    std::string reason;      // why there was no display
};

// Opens the persistent data directory and installs the desktop platform
// for the run; settings are saved at the end of every frame. `startupScene`,
// when given, is loaded first: what it keeps across loads outlives `buildScene`.
DesktopRun RunDesktop(const DesktopConfig& config, const Scene::Builder& buildScene,
                      const Scene::Builder& startupScene = {});

}  // namespace engine::sdl
