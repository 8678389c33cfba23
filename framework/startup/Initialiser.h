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
#include "engine/ui/Canvas.h"

namespace Zandrel {

class ProjectInitSettings;

class Initialiser : public engine::Component {
public:
    std::shared_ptr<ProjectInitSettings> initSettings;  // authored
    engine::Ref<engine::Canvas> systemCanvas;           // authored; for framework overlays

    // Set by the start-up that ran the modules.
    inline static engine::Ref<engine::Canvas> SystemCanvas;
    static engine::SceneObject* InitialiserGameObject() { return initialiserObject.Get(); }

    void Awake() override;

private:
    inline static engine::ObjectRef initialiserObject;
};

}  // namespace Zandrel
