// The audio recipe reader on any text: it never crashes, and the short
// clips it accepts render to finite samples (long ones would only make each
// run slow; the reader bounds their length).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/audio/AudioRecipes.h"

namespace {

constexpr float kLongestRendered = 0.25f;  // seconds
constexpr int kSampleRate = 8000;

float Length(const Zandrel::AudioRecipe& clip) {
    if (const auto* loop = std::get_if<engine::synth::Loop>(&clip.recipe)) return loop->Seconds();
    float longest = 0;
    for (const engine::synth::Tone& tone : std::get<engine::synth::Effect>(clip.recipe).tones)
        longest = std::max(longest, tone.Length());
    return longest;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Zandrel::AudioRecipesFile file =
        Zandrel::ParseAudioRecipes(std::string_view(reinterpret_cast<const char*>(data), size), "audio.json");
    if (file.recipes)
        for (const Zandrel::AudioRecipe& clip : file.recipes->clips) {
            if (Length(clip) > kLongestRendered) continue;
            for (float sample : Zandrel::RenderRecipe(clip, kSampleRate))
                if (!std::isfinite(sample)) std::abort();
        }
    engine::Log::ClearCaptured();
    return 0;
}
