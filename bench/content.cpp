// The content a start-up reads: the skins and the levels parsed from memory
// (the parse alone), then the skins, the store catalogue and the levels read
// from the shipped files as a run reads them. They sit on the path to the
// first frame of every run, which should start in 10 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/GameScene.h"
#include "engine/core/Log.h"
#include "game/level/LevelFile.h"
#include "theme/SkinFile.h"

namespace {

std::string Shipped(const char* name) {
    std::ifstream in(std::string(ROLLER_CONTENT_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseSkinFile(benchmark::State& state) {
    const std::string text = Shipped("skins.json");
    for (auto _ : state) benchmark::DoNotOptimize(ParseSkinFile(text, "skins.json"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSkinFile)->Unit(benchmark::kMicrosecond);

void BM_ParseLevelFile(benchmark::State& state) {
    const std::string text = Shipped("levels.json");
    for (auto _ : state) benchmark::DoNotOptimize(ParseLevelFile(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelFile)->Unit(benchmark::kMicrosecond);

// What a run's start reads before its scenes are built, one file after another.
void BM_LoadShippedContent(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const app::Options options;
    for (auto _ : state) {
        auto skins = app::LoadSkinContent(options);
        benchmark::DoNotOptimize(app::LoadStoreContent(options, *skins));
        benchmark::DoNotOptimize(app::LoadLevelContent(options));
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
