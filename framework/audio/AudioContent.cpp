#include "framework/audio/AudioContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/LoopStream.h"

namespace Zandrel {

namespace {

// An empty name means no sound was authored, and gives a null clip without a lookup.
AudioClipRef Clip(const std::string& name) { return name.empty() ? nullptr : engine::AudioClips::Find(name); }

}  // namespace

AudioContent BuildAudioContent(const AudioRecipes& recipes) {
    // Made on first use: a run that never mixes sound never pays for it.
    const int rate = recipes.sampleRate;
    for (const AudioRecipe& recipe : recipes.clips) {
        const auto frames = static_cast<int64_t>(RecipeFrames(recipe, rate));
        engine::AudioClip::Render render = [recipe, rate] { return RenderRecipe(recipe, rate); };
        std::shared_ptr<engine::AudioClip> clip;
        if (const auto* loop = std::get_if<engine::synth::Loop>(&recipe.recipe)) {
            // Music streams as it plays: a piece of a minute is never held whole.
            clip = std::make_shared<engine::AudioClip>(
                recipe.name, frames, RecipeChannels(recipe), rate, std::move(render),
                [loop = *loop, rate] { return std::make_unique<engine::synth::LoopStream>(loop, rate); });
        } else {
            clip = std::make_shared<engine::AudioClip>(recipe.name, frames, RecipeChannels(recipe), rate,
                                                       std::move(render));
        }
        // A run plays one piece of music of several: only that one is made ready.
        clip->SetMadeAhead(!recipe.IsLoop());
        engine::AudioClips::Register(std::move(clip));
    }

    auto settings = std::make_shared<AudioSettings>();
    for (const std::string& name : recipes.musicAudioClips) settings->musicAudioClips.push_back(Clip(name));
    settings->sounds.buttonSound = Clip(recipes.sounds.buttonSound);
    settings->sounds.swipeAudioClip = Clip(recipes.sounds.swipeAudioClip);
    settings->sounds.coinAudioClip = Clip(recipes.sounds.coinAudioClip);
    settings->sounds.keyAudioClip = Clip(recipes.sounds.keyAudioClip);
    settings->sounds.winAudioClip = Clip(recipes.sounds.winAudioClip);
    settings->vibrations = {recipes.shortVibration, recipes.longVibration};
    settings->isMusicEnabled = recipes.isMusicEnabled;
    settings->isAudioEnabled = recipes.isAudioEnabled;
    settings->isVibrationEnabled = recipes.isVibrationEnabled;
    return {std::move(settings), recipes.playRandomMusik};
}

AudioContent LoadAudioContent(const std::string& path) {
    const AudioRecipesFile file = ReadAudioRecipes(path);
    // The empty result has null settings, which Init reports.
    if (!file.recipes) return {};
    return BuildAudioContent(*file.recipes);
}

}  // namespace Zandrel
