/*
 * Adds an AudioController to the given object, hands it the volume and settings, and destroys it
 * again if another one already holds the instance.
 */
#include "framework/audio/AudioControllerInitModule.h"

#include "engine/core/Scene.h"
#include "framework/audio/AudioController.h"
#include "framework/startup/Initialiser.h"

namespace Zandrel {

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) { CreateComponent(initialiser.object()); }

void AudioControllerInitModule::CreateComponent(engine::SceneObject& initialiserObject) {
    auto* controller = initialiserObject.AddComponent<AudioController>();
    // Comes before Init, because the sources Init makes read their volume through GetVolume.
    controller->volume = volume;
    controller->Init(audioSettings, &initialiserObject);
    // A refused controller (one exists already) is simply dropped.
    if (!controller->IsInstance()) initialiserObject.scene().DestroyComponent(controller);
    if (playRandomMusik) AudioController::PlayRandomMusic();
}

}  // namespace Zandrel
