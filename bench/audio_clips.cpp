// Building every shipped clip from its recipe happens at load; it must stay
// far below 100 ms.
#include <benchmark/benchmark.h>

#include "engine/audio/LoopStream.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioRecipes.h"

namespace {

// Renders each recipe in audio.json to float samples, with the file read before timing starts, and
// reports how much audio one pass yields beside the time it took.
void BM_RenderShippedClips(benchmark::State& state) {
    const Zandrel::AudioRecipesFile file = Zandrel::ReadAudioRecipes(ROLLER_CONTENT_DIR "/audio.json");
    if (!file.recipes) {
        state.SkipWithError("content/audio.json unusable");
        return;
    }
    size_t samples = 0;
    for (auto _ : state) {
        // Reset for each pass, or the counter would grow with the iteration count; 44100 samples
        // at a rate of 22050 count as 2 seconds.
        samples = 0;
        for (const Zandrel::AudioRecipe& clip : file.recipes->clips) {
            std::vector<float> pcm = Zandrel::RenderRecipe(clip, file.recipes->sampleRate);
            samples += pcm.size();
            benchmark::DoNotOptimize(pcm.data());
        }
    }
    state.counters["seconds_of_audio"] = static_cast<double>(samples) / file.recipes->sampleRate;
}
BENCHMARK(BM_RenderShippedClips)->Unit(benchmark::kMillisecond);

// The shipped music streamed, each piece played through once in runs of a
// device buffer after the pass that finds its loudest sample: the work a
// streamed piece costs over one play (the whole render is the figure above).
void BM_StreamShippedMusic(benchmark::State& state) {
    const Zandrel::AudioRecipesFile file = Zandrel::ReadAudioRecipes(ROLLER_CONTENT_DIR "/audio.json");
    if (!file.recipes) {
        state.SkipWithError("content/audio.json unusable");
        return;
    }
    const int rate = file.recipes->sampleRate;
    constexpr size_t kRun = 1024;
    std::vector<float> run(2 * kRun);
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const Zandrel::AudioRecipe& clip : file.recipes->clips) {
            const auto* loop = std::get_if<engine::synth::Loop>(&clip.recipe);
            if (!loop) continue;
            engine::synth::LoopStream stream(*loop, rate);
            if (state.range(0) == 1) stream.Prepare();
            for (size_t at = 0; state.range(0) == 1 && at < stream.Frames(); at += kRun)
                stream.Read(at, std::min(kRun, stream.Frames() - at), run.data());
            if (state.range(0) == 0) stream.Prepare();
            benchmark::DoNotOptimize(run.data());
            seconds += static_cast<double>(stream.Frames()) / rate;
        }
    }
    state.counters["seconds_of_music"] = seconds;
}
// 0: the loudest sample found only; 1: found and the piece played through.
BENCHMARK(BM_StreamShippedMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
