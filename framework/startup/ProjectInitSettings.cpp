#include "framework/startup/ProjectInitSettings.h"

#include "engine/core/Log.h"
#include "framework/startup/Initialiser.h"

namespace Zandrel {

void ProjectInitSettings::Init(Zandrel::Initialiser& initialiser) {
    if (isInitialized) {
        engine::Log::Error("[Initialiser]: Project is already initialized!");
        return;
    }
    Initialiser = &initialiser;
    // By index: a module's work must not be disturbed by the list it sits in.
    for (size_t i = 0; i < initModules.size(); ++i)
        if (const std::shared_ptr<InitModule> module = initModules[i]) module->CreateComponent(initialiser);
    isInitialized = true;
}

}  // namespace Zandrel
