#pragma once
// The authored audio file as data: every clip by name with the recipe that
// synthesises it, the music tracks, which clip plays for which game sound,
// the vibration lengths and the switches. Problems are logged with the file,
// the entry and the field, and reading carries on with the rest.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/Synth.h"

namespace Zandrel {

struct AudioRecipe {
    std::string name;
    std::variant<engine::synth::Effect, engine::synth::Loop> recipe;

    bool IsLoop() const { return std::holds_alternative<engine::synth::Loop>(recipe); }
};

// Clip names of the game's sounds; empty when not authored.
struct SoundNames {
    std::string buttonSound;
    std::string swipeAudioClip;
    std::string coinAudioClip;
    std::string keyAudioClip;
    std::string winAudioClip;
};

struct AudioRecipes {
    int sampleRate = 44100;
    std::vector<AudioRecipe> clips;  // effects and music loops, file order
    std::vector<std::string> musicAudioClips;
    SoundNames sounds;
    int32_t shortVibration = 0;
    int32_t longVibration = 0;
    bool isMusicEnabled = true;
    bool isAudioEnabled = true;
    bool isVibrationEnabled = true;
    bool playRandomMusik = true;

    const AudioRecipe* Find(std::string_view name) const;
};

struct AudioRecipesFile {
    std::optional<AudioRecipes> recipes;  // none when the file itself is unusable
    int problems = 0;                     // lines logged while reading
};

// `fileName` names the file in log lines.
AudioRecipesFile ParseAudioRecipes(std::string_view text, const std::string& fileName);
AudioRecipesFile ReadAudioRecipes(const std::string& path);

// Renders one recipe at `sampleRate`: an effect to mono PCM, music to
// interleaved stereo.
std::vector<float> RenderRecipe(const AudioRecipe& recipe, int sampleRate);
int RecipeChannels(const AudioRecipe& recipe);
// How many frames (of RecipeChannels samples) RenderRecipe gives, without rendering.
size_t RecipeFrames(const AudioRecipe& recipe, int sampleRate);

}  // namespace Zandrel
