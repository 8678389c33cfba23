#include "engine/sdl/HostLoop.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Screen.h"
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
    : window_(window), renderer_(renderer), host_(host), audio_(audio), router_(host.GetScene()), clock_(Now()) {
    UpdateScreen();
}

bool HostLoop::Step() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        for (const InputEvent& ev : input_.Map(e)) Handle(ev);
    if (!running_) return false;
    if (Paused()) return true;
    host_.Frame(clock_.Next(Now()));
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
    window_.Swap();  // vsync or the browser's animation frame paces the loop
    if (!presented_) {
        presented_ = true;
        if (onFirstFrame) onFirstFrame();
        audio_.Open();  // a device made to wait for the first frame
    }
    return true;
}

// The viewport follows the drawable in pixels, not the window in points.
void HostLoop::UpdateScreen() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window_.PixelSize(pw, ph);
    window_.PointSize(ww, wh);
    input_.SetGeometry(ww, wh, pw, ph);
    Platform::Current().SetScreenSize(pw, ph);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_.Handle());
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && ww > 0)
        Screen::SetDpi(ddpi * static_cast<float>(pw) / static_cast<float>(ww));
}

void HostLoop::Pause() {
    AudioMixer::SetPaused(true);
    audio_.SetPaused(true);
}

void HostLoop::Resume() {
    if (Paused()) return;
    clock_.Reset(Now());  // the time away does not reach the game
    AudioMixer::SetPaused(false);
    audio_.SetPaused(false);
}

void HostLoop::Handle(const InputEvent& ev) {
    switch (ev.action) {
        case InputAction::Quit:
            if (quitAllowed) running_ = false;
            break;
        case InputAction::Resized: UpdateScreen(); break;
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
                case InputRouter::HostAction::Quit:
                    if (quitAllowed) running_ = false;
                    break;
                case InputRouter::HostAction::Screenshot: screenshotRequested_ = true; break;
                case InputRouter::HostAction::None: break;
            }
            break;
    }
}

}  // namespace engine::sdl
