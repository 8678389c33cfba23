#include "engine/host/HeadlessRun.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/TapPoint.h"

namespace engine {

Vec2 ScreenMiddle() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

namespace {

// Seeds the random source before the host is made, so the run repeats from its first draw.
HeadlessConfig Seeded(HeadlessConfig config) {
    Random::InitState(config.seed);
    return config;
}

}  // namespace

HeadlessRun::HeadlessRun(HeadlessConfig config)
    : config_(Seeded(std::move(config))), host_(config_.mixer), input_(host_.GetScene()) {}

void HeadlessRun::Frame() {
    // The time rules of the adverts read the platform's clock.
    if (auto* headless = dynamic_cast<HeadlessPlatform*>(&Platform::Current())) headless->AdvanceClock(config_.dt);
    host_.Frame(static_cast<float>(config_.dt));
}

void HeadlessRun::Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
}

void HeadlessRun::Wait(double seconds) {
    // Slack for the sum of float steps.
    Frames(static_cast<long>(std::ceil(seconds / config_.dt - 1e-6)));
}

void HeadlessRun::Drag(Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    input_.PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        Frame();
        input_.PointerDrag(Vec2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
    }
    input_.PointerUp(to);
}

void HeadlessRun::SwipeFromMiddle(Vec2 offset, int frames) {
    const Vec2 from = ScreenMiddle();
    Drag(from, from + offset, frames);
}

void HeadlessRun::Tap(Vec2 screenPosition) {
    input_.PointerDown(screenPosition);
    Frame();
    input_.PointerUp(screenPosition);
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
    input_.PointerDown(point);
    for (const SceneObject* o = input_.PressedObject(); o; o = o->Parent()) outcome.onTarget |= o == target;
    Frame();
    input_.PointerUp(point);
    Frame();
    return outcome;
}

}  // namespace engine
