/*
 * Plays recorded events through the driver and draws one picture per pass. Each Step reads the
 * window's keys, then feeds frames in one of three ways: hurrying to the mark, stepping while
 * paused, or keeping pace with the wall clock. The position next_ only moves forward, and events_
 * is held by reference, so the list must outlive the loop.
 */
#include "engine/sdl/ReplayLoop.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/HostLoop.h"

namespace engine::sdl {
namespace {

// Frames run per pass while hurrying to the mark, between pictures.
constexpr int kFramesPerHurriedPass = 240;

}  // namespace

ReplayLoop::ReplayLoop(Window& window, gl::Renderer& renderer, HostEngine& host, AudioDevice& audio,
                       const std::vector<HostEvent>& events)
    : window_(window), renderer_(renderer), audio_(audio), driver_(host), events_(events) {
    // Only the first mark counts; with none, mark_ stays 0 and nothing is hurried.
    for (size_t i = 0; i < events_.size(); ++i)
        if (events_[i].kind == HostEvent::Kind::Mark) {
            mark_ = i;
            break;
        }
    // Sound is silent while either the recording or the viewer is paused, so neither can resume it
    // over the other.
    driver_.onPause = [this](bool paused) { audio_.SetPaused(paused || paused_); };
    Log::Info("[Replay]: Space pauses and resumes, the right arrow steps a frame, Escape closes");
}

void ReplayLoop::HandleWindow() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) running_ = false;
        if (e.type != SDL_KEYDOWN || e.key.repeat) continue;
        switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_ESCAPE: running_ = false; break;
            case SDL_SCANCODE_SPACE:
                paused_ = !paused_;
                audio_.SetPaused(paused_ || driver_.Paused());
                paceStart_ = -1;  // the pace starts again from here
                break;
            case SDL_SCANCODE_RIGHT:
            case SDL_SCANCODE_N:
                if (paused_) stepOnce_ = true;
                break;
            default: break;
        }
    }
}

bool ReplayLoop::FeedFrame() {
    while (next_ < events_.size()) {
        const HostEvent& e = events_[next_++];
        driver_.Apply(e);
        if (e.kind == HostEvent::Kind::Screen) {
            // The window follows the recorded screen, in points.
            int pw = 0, ph = 0, ww = 0, wh = 0;
            window_.PixelSize(pw, ph);
            window_.PointSize(ww, wh);
            // Recorded pixels become points by the window's own ratio: 1080 wide, with 540 points
            // over 1080 pixels, gives 540.
            if (pw > 0 && ph > 0) SDL_SetWindowSize(window_.Handle(), e.width * ww / pw, e.height * wh / ph);
        }
        if (e.kind == HostEvent::Kind::Frame) {
            played_ += e.seconds;
            return true;
        }
    }
    return false;
}

double ReplayLoop::NextFrameDue() const {
    // A frame is due when its own length has passed: with 1.0 s played and a next frame of 0.02 s,
    // at 1.02. With no frame left, the remaining events are due at once.
    double due = played_;
    for (size_t i = next_; i < events_.size(); ++i)
        if (events_[i].kind == HostEvent::Kind::Frame) return due + events_[i].seconds;
    return due;
}

bool ReplayLoop::Step() {
    HandleWindow();
    if (!running_) return false;
    // Tested before the pause, so Space holds the frames only once the mark is reached.
    if (next_ < mark_) {
        for (int i = 0; i < kFramesPerHurriedPass && next_ < mark_; ++i) FeedFrame();
    } else if (paused_) {
        if (stepOnce_) FeedFrame();
        stepOnce_ = false;
    } else if (!Finished()) {
        const double now = Now();
        // Both clocks restart together after the mark or a pause; otherwise the time spent waiting
        // would count as frames overdue.
        if (paceStart_ < 0) {
            paceStart_ = now;
            played_ = 0;
        }
        // At most a few frames to catch up; a slow machine plays slower, not jumpier.
        for (int i = 0; i < 4 && !Finished() && NextFrameDue() <= now - paceStart_; ++i) FeedFrame();
    }
    if (Finished() && !reported_) {
        reported_ = true;
        Log::Info("[Replay]: the recording has ended");
        if (closeAtEnd) return false;
    }
    int pw = 0, ph = 0;
    window_.PixelSize(pw, ph);
    renderer_.Render(driver_.Host().GetScene(), pw, ph);
    window_.Swap();
    audio_.Open();
    return true;
}

}  // namespace engine::sdl
