#pragma once
// The engine as every host runs it (desktop, headless, a phone): the
// standard systems hooked into the frame, and the frame itself. A host makes
// one, loads its scene and calls Frame once per frame; what a frame must do
// around Engine::Tick lives here, not in each host.
//
//     engine::HostEngine host(std::make_shared<MyDeviceMixer>());
//     host.GetScene().Load(build);
//     while (running) host.Frame(clock.Next(now));
//
// A host with input feeds it through HostDriver, which runs the frames too.

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

class HostEngine {
public:
    // Adds, in this order: trigger contacts after each fixed step; at the
    // end of the frame the audio mixer (`mixer`; none: the headless one, the
    // playheads move and nothing sounds), then the changed settings saved.
    explicit HostEngine(std::shared_ptr<AudioMixer> mixer = nullptr, EngineConfig config = {});

    Engine& GetEngine() { return engine_; }
    Scene& GetScene() { return engine_.GetScene(); }

    // One frame of `unscaledDt` seconds; then the keys pressed for it are
    // forgotten, so a key counts as down for one frame only. Escape pressed
    // for the frame is the back action (a phone's back key arrives as it):
    // it goes to the top-most screen that takes it before the frame runs,
    // and when no screen does the host is asked to leave. The platform's
    // clock moves on by the frame's time first.
    void Frame(double unscaledDt);
    bool QuitRequested() const { return quitRequested_; }

private:
    Engine engine_;
    bool quitRequested_ = false;
};

}  // namespace engine
