#pragma once
// The audio content file turned into what the audio service uses: every clip
// registered by name (synthesised on first use), and the settings that
// refer to them.

#include <memory>
#include <string>

#include "framework/audio/AudioRecipes.h"
#include "framework/audio/AudioSettings.h"

namespace Zandrel {

struct AudioContent {
    std::shared_ptr<const AudioSettings> audioSettings;  // none when the file is unusable
    bool playRandomMusik = true;
};

AudioContent BuildAudioContent(const AudioRecipes& recipes);
// Problems are logged by the reader; an unusable file gives no settings.
AudioContent LoadAudioContent(const std::string& path);

}  // namespace Zandrel
