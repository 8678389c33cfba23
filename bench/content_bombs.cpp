// Hostile content a start-up may be handed: an object with a great many
// keys, a file far past the size any content file has, an effect with a
// great many tones. Each must be refused or stay bounded, in time and in
// memory, rather than hold up the start.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRenderer.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioRecipes.h"
#include "framework/content/ContentReader.h"

namespace {

// {"k0": 0, "k1": 0, ...}: every key distinct, so each is kept.
std::string ManyKeys(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_DocumentWithManyKeys(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const std::string text = ManyKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Zandrel::ContentReader reader("[Bench]", "keys.json");
        benchmark::DoNotOptimize(reader.ParseDocument(text));
    }
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_DocumentWithManyKeys)->Arg(1000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

// A content file of `megabytes` of one JSON array: the reader either refuses
// it by its size or reads it whole.
void BM_OversizedContentFile(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("roller-bomb-" + std::to_string(::getpid()) + ".json")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "{\"a\":[";
        const std::string chunk(1 << 20, '1');
        for (int64_t mb = 0; mb < state.range(0); ++mb) out << (mb ? ",0" : "0") << chunk;
        out << "]}";
    }
    for (auto _ : state) {
        Zandrel::ContentReader reader("[Bench]", path);
        benchmark::DoNotOptimize(reader.ReadDocument());
    }
    std::filesystem::remove(path);
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_OversizedContentFile)->Arg(9)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// An audio file with one effect of `tones` tones: read, then made on the
// renderer's thread, which the end of the run (its destructor) stops.
void BM_EffectWithManyTones(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    std::string text = R"({"clips": {"bomb": {"tones": [)";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += std::string(i ? "," : "") + R"({"frequency": 440, "duration": 2, "voices": 8, "detune": 10})";
    text += "]}}}";
    for (auto _ : state) {
        const Zandrel::AudioRecipesFile file = Zandrel::ParseAudioRecipes(text, "audio.json");
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        if (file.recipes)
            for (const Zandrel::AudioRecipe& recipe : file.recipes->clips) {
                const int rate = file.recipes->sampleRate;
                clips.push_back(std::make_shared<engine::AudioClip>(
                    recipe.name, static_cast<int64_t>(Zandrel::RecipeFrames(recipe, rate)),
                    Zandrel::RecipeChannels(recipe), rate, [recipe, rate] { return Zandrel::RenderRecipe(recipe, rate); }));
            }
        // The start goes on while the renderer works; the run then ends at once.
        engine::ClipRenderer renderer(clips);
        usleep(10000);
    }
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_EffectWithManyTones)->Arg(64)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
