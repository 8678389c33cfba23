// What recording a session costs: a frame of the game scene with and
// without the recorder listening (its fingerprint and its line), and how
// large a recording grows: a desktop-like session at 60 frames a second, a
// swipe every two seconds, given as the size of ten minutes of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "app/replay/SessionRecorder.h"
#include "engine/core/Log.h"

namespace {

// A display's frame times, a few microseconds either side of 60 Hz.
constexpr double kFrameTimes[] = {0.016667, 0.016702, 0.016631, 0.016688, 0.016649, 0.016671, 0.016659};

struct Game {
    explicit Game(bool recorded) {
        engine::Log::SetSink(nullptr);
        app::Options options;
        recorder = std::make_unique<app::SessionRecorder>(app::StartingHeader(options, "desktop"));
        app::SessionConfig config;
        config.build = app::PlayerSceneBuilder(options, [&] { config.startup = app::LoadStartupContent(options); });
        if (recorded) config.onFed = [this](const engine::HostEvent& e) { recorder->Fed(e); };
        session = std::make_unique<app::GameSession>(config);
    }
    ~Game() {
        session.reset();
        engine::Log::ResetSink();
    }
    void Frame() { session->Driver().Apply(engine::HostEvent::Frame(kFrameTimes[next++ % std::size(kFrameTimes)])); }

    std::unique_ptr<app::SessionRecorder> recorder;
    std::unique_ptr<app::GameSession> session;
    size_t next = 0;
};

void FrameAtRest(benchmark::State& state, bool recorded) {
    Game game(recorded);
    for (int i = 0; i < 120; ++i) game.Frame();  // the level set up, the board at rest
    for (auto _ : state) game.Frame();
}
void BM_FrameAtRest(benchmark::State& state) { FrameAtRest(state, false); }
void BM_FrameAtRestRecorded(benchmark::State& state) { FrameAtRest(state, true); }
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAtRestRecorded)->Unit(benchmark::kMicrosecond);

// Each iteration plays ten seconds: five swipes of a mouse (a down, eight
// moves a frame apart, an up) among the frames.
void BM_RecordingSize(benchmark::State& state) {
    Game game(true);
    const engine::Vec2 middle = engine::ScreenMiddle();
    long frames = 0;
    for (auto _ : state) {
        for (int swipe = 0; swipe < 5; ++swipe) {
            const engine::Vec2 dir = swipe % 2 ? engine::Vec2{1, 0} : engine::Vec2{0, 1};
            game.session->Driver().Apply(engine::HostEvent::Input({engine::InputAction::PointerDown, middle, {}, {}}));
            for (int step = 1; step <= 8; ++step) {
                game.Frame();
                game.session->Driver().Apply(
                    engine::HostEvent::Input({engine::InputAction::PointerDrag, middle + dir * (15.0f * step + 0.5f), {}, {}}));
            }
            game.session->Driver().Apply(engine::HostEvent::Input({engine::InputAction::PointerUp, middle + dir * 121.5f, {}, {}}));
            for (int i = 8; i < 120; ++i) game.Frame();
            frames += 120;
        }
    }
    const double bytes = static_cast<double>(game.recorder->BodyText().size());
    state.counters["bytes_per_frame"] = bytes / static_cast<double>(frames);
    state.counters["ten_minutes_KB"] = bytes / static_cast<double>(frames) * 36000 / 1000;
}
BENCHMARK(BM_RecordingSize)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
