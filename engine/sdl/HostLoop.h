#pragma once
// The frame loop of a host with an SDL window, one pass at a time: the
// events since the last pass, then unless the game is away (focus lost,
// minimised, a hidden browser tab) one frame of real time, drawn and
// presented. The desktop calls Step until the player quits; a browser calls
// it from each animation frame.

#include <functional>

#include "engine/core/FrameClock.h"
#include "engine/gl/Renderer.h"
#include "engine/host/HostEngine.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/InputMap.h"
#include "engine/sdl/Window.h"
#include "engine/ui/InputRouter.h"

namespace engine::sdl {

class HostLoop {
public:
    HostLoop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio);

    // False once the player asked to quit (never where quitting is ignored).
    bool Step();
    // Away: nothing but the way back reaches the game, no frame runs, sound holds.
    bool Paused() const { return !focused_ || minimized_; }

    // A page cannot close itself: there the quit action does nothing.
    bool quitAllowed = true;
    // Runs once, after the first frame is presented.
    std::function<void()> onFirstFrame;

private:
    void UpdateScreen();
    void Pause();
    void Resume();
    void Handle(const InputEvent& event);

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

// Seconds on SDL's high-resolution clock.
double Now();

}  // namespace engine::sdl
