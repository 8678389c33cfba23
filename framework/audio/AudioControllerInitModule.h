#pragma once
// The start-up module of the audio service: makes the one AudioController
// on the start-up object and, if asked, starts a random track.

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/audio/AudioSettings.h"

namespace Zandrel {

class AudioControllerInitModule {
public:
    std::string moduleName = "Audio Controller";
    std::shared_ptr<const AudioSettings> audioSettings;
    bool playRandomMusik = true;

    // `initialiserObject` carries the sources; it survives scene loads.
    void CreateComponent(engine::SceneObject& initialiserObject);
};

}  // namespace Zandrel
