#pragma once
// Feeds a HostEngine what its host has for it, one HostEvent at a time:
// input goes where a player's goes (InputRouter), focus loss and
// minimising pause the game (nothing but the way back reaches it, no frame
// should run, sound holds), the screen changes size, frames run. Every
// event that took effect is then told to `onFed`, in order, frames with
// their fingerprint: that is a recording, and feeding a recording's events
// back to a fresh driver on the same start replays the session exactly.
//
//     engine::HostDriver driver(host);
//     driver.onFed = [&](const engine::HostEvent& e) { recording.push_back(e); };
//     driver.Apply(engine::HostEvent::Input({engine::InputAction::PointerDown, {270, 480}, {}, {}}));
//     if (!driver.Paused()) driver.Apply(engine::HostEvent::Frame(clock.Next(now)));

#include <functional>

#include "engine/host/HostEngine.h"
#include "engine/host/HostEvent.h"
#include "engine/ui/InputRouter.h"

namespace engine {

class HostDriver {
public:
    explicit HostDriver(HostEngine& host) : host_(host), router_(host.GetScene()) {}

    // Returns what the host itself must do (quit, take a screenshot, ...).
    InputRouter::HostAction Apply(const HostEvent& event);

    // Away: focus lost or minimised.
    bool Paused() const { return !focused_ || minimized_; }
    HostEngine& Host() { return host_; }
    InputRouter& Router() { return router_; }

    // Each event that took effect, as a recording keeps it.
    std::function<void(const HostEvent&)> onFed;
    // A live host's: called as the game goes away (true) and comes back
    // (false), for its sound device and its frame clock.
    std::function<void(bool paused)> onPause;
    // A live host's clock in seconds: the time the game spends away moves
    // the platform's clock on when it comes back (fed as an `away` event).
    // Without one, a replay feeds its recorded `away` events instead.
    std::function<double()> wallClock;

private:
    void Pause();
    void Resume();
    void Fed(const HostEvent& event) {
        if (onFed) onFed(event);
    }

    HostEngine& host_;
    InputRouter router_;
    bool focused_ = true;
    bool minimized_ = false;
    double awaySince_ = 0;
};

}  // namespace engine
