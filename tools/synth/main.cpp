// roller-synth: renders the clips of an audio content file to WAV files so a
// person can listen to them, and prints each clip's length and levels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/cli/CommandLine.h"
#include "framework/audio/AudioRecipes.h"
#include "tools/synth/WavFile.h"

namespace {

// Relative to full scale: 1 gives 0 dB and 0.5 about -6. Silence has no logarithm, so it gets
// -999.
double Decibels(double level) { return level > 0 ? 20.0 * std::log10(level) : -999.0; }

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine cli{"Renders the game's synthesised clips to WAV files."};
    std::string content = ROLLER_CONTENT_FILE;
    std::string outDir = "synth-out";
    std::vector<std::string> names;
    cli.Add("--content", content, "audio content file")->ShowDefault();
    cli.Add("--out", outDir, "folder the WAV files go to")->ShowDefault();
    cli.Add("clips", names, "clip names (all when none are given)");
    if (const std::optional<int> status = cli.Parse(argc, argv)) return *status;

    const Zandrel::AudioRecipesFile file = Zandrel::ReadAudioRecipes(content);
    // Without recipes there is nothing to render, so this ends before the output folder is made.
    if (!file.recipes) return 1;
    std::filesystem::create_directories(outDir);

    // A clip that cannot be written is counted and passed over, so the others are still rendered.
    int failures = 0;
    for (const Zandrel::AudioRecipe& clip : file.recipes->clips) {
        if (!names.empty() && std::find(names.begin(), names.end(), clip.name) == names.end()) continue;
        const int rate = file.recipes->sampleRate;
        const std::vector<float> pcm = Zandrel::RenderRecipe(clip, rate);
        // Both run over the samples of all channels together, so a stereo clip gets one peak and
        // one rms.
        double peak = 0, energy = 0;
        for (float s : pcm) {
            peak = std::max(peak, static_cast<double>(std::fabs(s)));
            energy += static_cast<double>(s) * s;
        }
        // The test for an empty clip avoids dividing 0 by 0.
        const double rms = pcm.empty() ? 0 : std::sqrt(energy / static_cast<double>(pcm.size()));
        const std::string path = (std::filesystem::path(outDir) / (clip.name + ".wav")).string();
        const int channels = Zandrel::RecipeChannels(clip);
        if (!WriteWav(path, pcm, rate, channels)) {
            std::cerr << "roller-synth: cannot write " << path << "\n";
            ++failures;
            continue;
        }
        // The sample count covers all channels, so it is divided by them first: 88200 samples in
        // stereo at 44100 Hz last 1 second.
        std::printf("%-12s %-5s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  %s\n", clip.name.c_str(),
                    clip.IsLoop() ? "loop" : "clip", static_cast<double>(pcm.size()) / channels / rate, Decibels(peak),
                    Decibels(rms), path.c_str());
    }
    // Problems in the content file fail the run even when every WAV file was written.
    return failures > 0 || file.problems > 0 ? 1 : 0;
}
