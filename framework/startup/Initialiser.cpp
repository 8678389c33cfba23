/*
 * Starts the services once per run, leaving early when the settings are missing or have already
 * run.
 */
#include "framework/startup/Initialiser.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/startup/ProjectInitSettings.h"

namespace Zandrel {

void Initialiser::Awake() {
    if (!initSettings) {
        engine::Log::Error("[Initialiser]: Init settings are missing; no service is started");
        return;
    }
    if (initSettings->IsInititalized()) {
        engine::Log::Info("[Initialiser]: Game is already initialized!");
        scene().Destroy(&object());
        return;
    }
    // Added before the modules run, so the canvas is already recorded when they start.
    object().AddComponent<StartupObject>()->systemCanvas = systemCanvas;
    scene().DontDestroyOnLoad(&object());
    initSettings->Init(*this);
    scene().DestroyComponent(this);
}

}  // namespace Zandrel
