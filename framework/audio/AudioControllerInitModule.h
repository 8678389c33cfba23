#pragma once
// The start-up module of the audio service: makes the one AudioController
// on the start-up object, with the player's volume bound where the game
// keeps it, and, if asked, starts a random track.

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/BoundSetting.h"
#include "framework/audio/AudioSettings.h"
#include "framework/startup/InitModule.h"

namespace Zandrel {

class AudioControllerInitModule : public InitModule {
public:
    AudioControllerInitModule() : InitModule("Audio Controller") {}

    std::shared_ptr<const AudioSettings> audioSettings;
    bool playRandomMusik = true;
    // The "volume" setting in the game's settings store; unbound, in memory from 1.
    BoundSetting<float> volume{1};

    void CreateComponent(Initialiser& initialiser) override;
    // The same on any object; it carries the sources and must survive scene loads.
    void CreateComponent(engine::SceneObject& initialiserObject);
};

}  // namespace Zandrel
