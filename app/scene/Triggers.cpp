// Trigger volumes of the authored objects.
#include "app/scene/SceneParts.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/TriggerVolume.h"

namespace app::scene {

void AddTriggerVolume(engine::SceneObject& object, float radius) {
    object.AddComponent<engine::SphereTrigger>(radius);
}

}  // namespace app::scene
