#include "engine/sdl/HostLoop.h"

#include <SDL.h>

#include "engine/core/SceneMotion.h"
#include "engine/core/Screen.h"
#include "engine/core/UIChanges.h"
#include "engine/gl/Screenshot.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PersistentData.h"

namespace engine::sdl {
namespace {

// F12 screenshots go to the data directory, or the working directory without one.
std::string ScreenshotDirectory() {
    return PersistentData::Directory().empty() ? "." : PersistentData::Directory();
}

}  // namespace

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

HostLoop::HostLoop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio)
    : window_(window), renderer_(renderer), host_(host), audio_(audio), driver_(host), clock_(Now()) {
    driver_.wallClock = Now;
    driver_.onPause = [this](bool paused) {
        // Back from away: the time away does not reach the game's frames.
        if (!paused) clock_.Reset(Now());
        audio_.SetPaused(paused);
    };
}

bool HostLoop::Step() {
    // Measured at the first step, so a listener set up after the loop sees it.
    if (!screenKnown_) {
        screenKnown_ = true;
        UpdateScreen();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        for (const InputEvent& ev : input_.Map(e)) Handle(ev);
    if (!running_) return false;
    if (Paused()) return true;
    const uint64_t before = SceneMotion::Count() + UIChanges::Count();
    driver_.Apply(HostEvent::Frame(clock_.Next(Now())));
    const bool moved = SceneMotion::Count() + UIChanges::Count() != before || inputSeen_;
    restingFrames_ = moved ? 0 : restingFrames_ + 1;
    inputSeen_ = false;
    // The back action with no screen left to close leaves, where leaving is allowed.
    if (host_.QuitRequested() && quitAllowed) {
        running_ = false;
        return false;
    }
    int pw = 0, ph = 0;
    window_.PixelSize(pw, ph);
    renderer_.Render(host_.GetScene(), pw, ph);
    if (screenshotRequested_) {
        screenshotRequested_ = false;
        gl::WritePng(gl::ScreenshotPath(ScreenshotDirectory()), gl::ReadPixels(pw, ph));
    }
    window_.Swap();  // vsync, the browser's animation frame or the desktop's pacer paces the loop
    if (!presented_) {
        presented_ = true;
        if (onFirstFrame) onFirstFrame();
        audio_.Open();  // a device made to wait for the first frame
        if (afterFirstFrame) afterFirstFrame();
    }
    return true;
}

// The viewport follows the drawable in pixels, not the window in points.
void HostLoop::UpdateScreen() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window_.PixelSize(pw, ph);
    window_.PointSize(ww, wh);
    input_.SetGeometry(ww, wh, pw, ph);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_.Handle());
    float dpi = 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && ww > 0)
        dpi = ddpi * static_cast<float>(pw) / static_cast<float>(ww);
    driver_.Apply(HostEvent::Screen(pw, ph, dpi));
}

void HostLoop::Handle(const InputEvent& ev) {
    if (ev.action == InputAction::Resized) {
        UpdateScreen();
        return;
    }
    inputSeen_ = true;
    switch (driver_.Apply(HostEvent::Input(ev))) {
        case InputRouter::HostAction::Quit:
            if (quitAllowed) running_ = false;
            break;
        case InputRouter::HostAction::Screenshot: screenshotRequested_ = true; break;
        case InputRouter::HostAction::ToggleRecording:
            if (onToggleRecording) onToggleRecording();
            break;
        case InputRouter::HostAction::None: break;
    }
}

}  // namespace engine::sdl
