#pragma once
// The frame loop of a host with an SDL window, one pass at a time: the
// events since the last pass, then unless the game is away (focus lost,
// minimised, a hidden browser tab) one frame of real time, drawn and
// presented. The desktop calls Step until the player quits; a browser calls
// it from each animation frame. What reaches the game goes through one
// HostDriver, whose `onFed` sees it all (a recorder listens there).

#include <functional>

#include "engine/core/FrameClock.h"
#include "engine/gl/Renderer.h"
#include "engine/host/HostDriver.h"
#include "engine/host/HostEngine.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/InputMap.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

class HostLoop {
public:
    HostLoop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio);

    // False once the player asked to quit (never where quitting is ignored).
    bool Step();
    // Away: nothing but the way back reaches the game, no frame runs, sound holds.
    bool Paused() const { return driver_.Paused(); }
    // Frames in a row in which nothing but decoration moved and no input
    // came (see SceneMotion); 0 after a frame that changed something.
    long RestingFrames() const { return restingFrames_; }
    HostDriver& Driver() { return driver_; }

    // A page cannot close itself: there the quit action does nothing.
    bool quitAllowed = true;
    // Runs once, after the first frame is presented.
    std::function<void()> onFirstFrame;
    // After the first frame is on screen and the sound device opened.
    std::function<void()> afterFirstFrame;
    // F9 was pressed.
    std::function<void()> onToggleRecording;

private:
    void UpdateScreen();
    void Handle(const InputEvent& event);

    Window& window_;
    gl::Renderer& renderer_;
    HostEngine& host_;
    AudioDevice& audio_;
    InputMap input_;
    HostDriver driver_;
    FrameClock clock_;
    bool running_ = true;
    bool screenKnown_ = false;
    bool screenshotRequested_ = false;
    bool presented_ = false;
    bool inputSeen_ = false;  // since the last frame
    long restingFrames_ = 0;
};

// Seconds on SDL's high-resolution clock.
double Now();

}  // namespace engine::sdl
