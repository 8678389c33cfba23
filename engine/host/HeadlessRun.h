#pragma once
// The engine run headless, as tests, scripts, the bot and benchmarks drive
// it: a fixed frame time, a seeded random source, the headless platform's
// Unix clock moving with the frames, and one finger through the same
// pointer routing a player's touches take (a HostDriver, as every host's
// input goes, so a run can be recorded). Each frame is the host's frame
// (trigger contacts, the audio mixer, the back key), so what runs here runs
// as it does on a phone.
//
//     engine::HeadlessRun run;  // seed 1, frames of 1/60 s
//     run.Scene().Load(build);
//     run.Frames(10);
//     EXPECT_TRUE(run.Tap("StoreButton"));
//
// The game's own driver (app::GameSession) is built on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"
#include "engine/host/HostDriver.h"
#include "engine/host/HostEngine.h"
#include "engine/ui/UIInput.h"

namespace engine {

struct HeadlessConfig {
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    // None: the headless mixer (the playheads move and nothing sounds).
    std::shared_ptr<AudioMixer> mixer;
    // Told everything the run feeds the engine (a recorder).
    std::function<void(const HostEvent&)> onFed;
};

// Where a tap on a named widget went. True when the press reached it.
struct TapOutcome {
    // Why nothing could be pressed (no such object, no button or toggle, no
    // layout rectangle); empty when the finger went down.
    std::string problem;
    // The press went to the widget or something inside it, not to what lies
    // over it, to nothing, or nowhere (the widget's middle is off the screen).
    bool onTarget = false;
    explicit operator bool() const { return onTarget; }
};

class HeadlessRun {
public:
    explicit HeadlessRun(HeadlessConfig config = {});
    virtual ~HeadlessRun() = default;
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    engine::Engine& Engine() { return host_.GetEngine(); }
    engine::Scene& Scene() { return host_.GetScene(); }
    UIInput& Input() { return driver_.Router().Pointer(); }
    HostDriver& Driver() { return driver_; }
    double Dt() const { return config_.dt; }

    void Frame();
    void Frames(long n);
    // Frames until `seconds` of frame time have passed (whole frames, rounding up).
    void Wait(double seconds);

    // A finger put down at `from`, moved to `to` in equal steps, one per
    // frame over `frames` frames, and lifted there.
    void Drag(Vec2 from, Vec2 to, int frames);
    // The same from the middle of the screen, by `offset` pixels.
    void SwipeFromMiddle(Vec2 offset, int frames);
    // A finger put down at a point and lifted a frame later, then a frame.
    void Tap(Vec2 screenPosition);
    // The same where a player would press the button or toggle on the
    // scene object `name` (the middle of its layout rectangle); a point off
    // the screen is touched by no finger, and the two frames run all the same.
    TapOutcome Tap(std::string_view name);
    // The key goes down for one frame.
    void PressKey(Key key);

    // The app went to the background (false) or came back, as a phone tells it.
    void SetApplicationFocus(bool hasFocus) { Engine().SetApplicationFocus(hasFocus); }

    // The back action found no screen to close (the host would leave).
    bool QuitRequested() const { return host_.QuitRequested(); }

private:
    HeadlessConfig config_;
    HostEngine host_;
    HostDriver driver_;
};

// The middle of the screen in pixels.
Vec2 ScreenMiddle();

}  // namespace engine
