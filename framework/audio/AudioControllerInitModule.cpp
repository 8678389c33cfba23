/*
 * Creates the controller on a given object, hands ownership to the class if it was accepted, and
 * then starts music if asked.
 */
#include "framework/audio/AudioControllerInitModule.h"

#include "framework/audio/AudioController.h"
#include "framework/startup/Initialiser.h"

namespace Zandrel {

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) { CreateComponent(initialiser.object()); }

void AudioControllerInitModule::CreateComponent(engine::SceneObject& initialiserObject) {
    auto controller = std::make_unique<AudioController>();
    controller->Init(audioSettings, &initialiserObject);
    // A refused controller (one exists already) is simply dropped.
    if (AudioController::instance == controller.get()) AudioController::owned = std::move(controller);
    // Also runs after a refusal; the track then comes from the settings of the controller already
    // there.
    if (playRandomMusik) AudioController::PlayRandomMusic();
}

}  // namespace Zandrel
