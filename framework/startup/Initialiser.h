#pragma once
// The start-up behaviour. When its object is created it runs the authored
// start-up modules once, keeps its object (with the services the modules put
// on it) across scene loads and removes itself. An initialiser met once the
// modules have run (the first scene built again) removes its whole object.
//
// It must wake before every other behaviour of its scene, which may rely on
// the services: give it the lowest execution order.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Canvas.h"

namespace Zandrel {

class ProjectInitSettings;

// Marks the start-up object of the run (the first one stays) and keeps
// what the start-up set on it.
class StartupObject : public engine::SceneSingleton<StartupObject, engine::SingletonRule::FirstStays> {
public:
    engine::Ref<engine::Canvas> systemCanvas;
};

class Initialiser : public engine::Component {
public:
    std::shared_ptr<ProjectInitSettings> initSettings;  // authored
    engine::Ref<engine::Canvas> systemCanvas;           // authored; for framework overlays

    // Set by the start-up that ran the modules; none before it.
    static engine::Canvas* SystemCanvas() {
        return StartupObject::instance ? StartupObject::instance->systemCanvas.Get() : nullptr;
    }
    static engine::SceneObject* InitialiserGameObject() {
        return StartupObject::instance ? &StartupObject::instance->object() : nullptr;
    }

    void Awake() override;
};

}  // namespace Zandrel
