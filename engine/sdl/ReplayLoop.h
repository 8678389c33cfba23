#pragma once
// A recorded session played in a window instead of the player's input: the
// events go through a HostDriver as the player's went, each frame at the
// moment it came in the recording. Space pauses and resumes, the right
// arrow (or N) steps one frame while paused, Escape or closing the window
// ends it. Up to the first `mark` the frames run without waiting, so a
// recording asked for late in a session starts where it was asked for.

#include <cstddef>
#include <vector>

#include "engine/gl/Renderer.h"
#include "engine/host/HostDriver.h"
#include "engine/host/HostEngine.h"
#include "engine/host/HostEvent.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

class ReplayLoop {
public:
    ReplayLoop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio,
               const std::vector<HostEvent>& events);

    // One pass: the window's events, the frames that are due, a picture.
    // False once the window is closed (or, with `closeAtEnd`, at the end).
    bool Step();
    bool Finished() const { return next_ >= events_.size(); }
    HostDriver& Driver() { return driver_; }

    bool closeAtEnd = false;

private:
    void HandleWindow();
    // Feeds events up to and including the next frame; false at the end.
    bool FeedFrame();
    // When the next frame is due, in seconds after the replay began its pace.
    double NextFrameDue() const;

    Window& window_;
    gl::Renderer& renderer_;
    AudioDevice& audio_;
    HostDriver driver_;
    const std::vector<HostEvent>& events_;
    size_t next_ = 0;
    size_t mark_ = 0;       // the events before it run without waiting
    double played_ = 0;     // recorded time of the frames fed since the pace began
    double paceStart_ = -1;  // when the pace began, on the wall clock
    bool running_ = true;
    bool paused_ = false;
    bool stepOnce_ = false;
    bool reported_ = false;
};

}  // namespace engine::sdl
