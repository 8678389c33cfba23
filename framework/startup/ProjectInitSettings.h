#pragma once
// The authored start-up settings: the modules to run, in order, and whether
// they have run. Kept for the whole run, so a second start-up finds the
// services already made.

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/startup/InitModule.h"

namespace Zandrel {

class Initialiser;

class ProjectInitSettings {
public:
    std::vector<std::shared_ptr<InitModule>> initModules;
    // The initialiser that ran the modules (it removes itself afterwards).
    engine::Ref<Zandrel::Initialiser> Initialiser;

    bool IsInititalized() const { return isInitialized; }

    // Runs every module once, in order.
    void Init(Zandrel::Initialiser& initialiser);
    // Lets a later Init run the modules again.
    void Destroy() { isInitialized = false; }

private:
    bool isInitialized = false;
};

}  // namespace Zandrel
