/*
 * Drives the engine without a window by feeding frame, pointer and key events to one HostDriver,
 * in the order a script calls for. Gestures are built from the same few steps, with frames run
 * between pointer events so that the engine can react.
 */
#include "engine/host/HeadlessRun.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/TapPoint.h"

namespace engine {

Vec2 ScreenMiddle() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

namespace {

// Seeds the random source before the host is made, so the run repeats from its first draw.
HeadlessConfig Seeded(HeadlessConfig config) {
    Random::InitState(config.seed);
    return config;
}

HostEvent Pointer(InputAction action, Vec2 at) { return HostEvent::Input({action, at, {}, {}}); }

}  // namespace

// Members are built in declaration order, so config_ must stay declared before host_ for the
// seeding to come first.
HeadlessRun::HeadlessRun(HeadlessConfig config)
    : config_(Seeded(std::move(config))), host_(config_.mixer), driver_(host_) {
    driver_.onFed = config_.onFed;
}

void HeadlessRun::Frame() { driver_.Apply(HostEvent::Frame(config_.dt)); }

void HeadlessRun::Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
}

void HeadlessRun::Wait(double seconds) {
    // Slack for the sum of float steps.
    Frames(static_cast<long>(std::ceil(seconds / config_.dt - 1e-6)));
}

void HeadlessRun::Drag(Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    driver_.Apply(Pointer(InputAction::PointerDown, from));
    for (int i = 1; i <= frames; ++i) {
        // The frame runs before each move, so no frame passes between the last move and the lift,
        // nor after the lift.
        Frame();
        driver_.Apply(Pointer(InputAction::PointerDrag, Vec2::LerpUnclamped(from, to, static_cast<float>(i) / frames)));
    }
    driver_.Apply(Pointer(InputAction::PointerUp, to));
}

void HeadlessRun::SwipeFromMiddle(Vec2 offset, int frames) {
    const Vec2 from = ScreenMiddle();
    Drag(from, from + offset, frames);
}

void HeadlessRun::Tap(Vec2 screenPosition) {
    driver_.Apply(Pointer(InputAction::PointerDown, screenPosition));
    Frame();
    driver_.Apply(Pointer(InputAction::PointerUp, screenPosition));
    Frame();
}

void HeadlessRun::PressKey(Key key) {
    driver_.Apply(HostEvent::Input({InputAction::KeyDown, {}, {}, key}));
    Frame();
}

TapOutcome HeadlessRun::Tap(std::string_view name) {
    TapOutcome outcome;
    Vec2 point;
    if (!TapPoint(Scene(), std::string(name), point, outcome.problem)) return outcome;
    // No finger reaches a widget slid off the screen: the frames pass untouched.
    const bool onScreen = point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
                          point.y < static_cast<float>(Screen::Height());
    if (!onScreen) {
        Frames(2);
        return outcome;
    }
    const SceneObject* target = Scene().Find(name, true);
    driver_.Apply(Pointer(InputAction::PointerDown, point));
    // Read while the finger is still down. Climbing the parents lets a press on a child of the
    // widget count as a hit.
    for (const SceneObject* o = Input().PressedObject(); o; o = o->Parent()) outcome.onTarget |= o == target;
    Frame();
    driver_.Apply(Pointer(InputAction::PointerUp, point));
    Frame();
    return outcome;
}

}  // namespace engine
