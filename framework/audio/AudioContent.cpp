#include "framework/audio/AudioContent.h"

#include "engine/audio/AudioClip.h"

namespace Zandrel {

namespace {

AudioClipRef Clip(const std::string& name) { return name.empty() ? nullptr : engine::AudioClips::Find(name); }

}  // namespace

AudioContent BuildAudioContent(const AudioRecipes& recipes) {
    // Made on first use: a run that never mixes sound never pays for it.
    const int rate = recipes.sampleRate;
    for (const AudioRecipe& recipe : recipes.clips) {
        auto clip = std::make_shared<engine::AudioClip>(recipe.name, static_cast<int64_t>(RecipeFrames(recipe, rate)),
                                                        RecipeChannels(recipe), rate,
                                                        [recipe, rate] { return RenderRecipe(recipe, rate); });
        // A run plays one piece of music of several: only that one is made.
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
    if (!file.recipes) return {};
    return BuildAudioContent(*file.recipes);
}

}  // namespace Zandrel
