// Building every shipped clip from its recipe happens at load; it must stay
// far below 100 ms.
#include <benchmark/benchmark.h>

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

}  // namespace
BENCHMARK_MAIN();
