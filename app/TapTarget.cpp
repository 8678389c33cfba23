/*
 * Turns an object name into a screen point through three checks in order: the object exists, it
 * can be pressed, it has a layout rectangle. The first check to fail writes its reason and returns
 * false.
 */
#include "app/TapTarget.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace app {

bool TapPoint(engine::Scene& scene, const std::string& name, engine::Vec2& point, std::string& problem) {
    engine::SceneObject* target = scene.Find(name, true);
    if (!target) {
        problem = "no scene object named '" + name + "'";
        return false;
    }
    // Either component is enough.
    if (!target->GetComponent<engine::Button>() && !target->GetComponent<engine::Toggle>()) {
        problem = "'" + name + "' has no button or toggle";
        return false;
    }
    auto* rect = target->GetComponent<engine::RectTransform>();
    if (!rect) {
        problem = "'" + name + "' is not on the screen (no layout rectangle)";
        return false;
    }
    point = rect->ScreenRect().Center();
    return true;
}

}  // namespace app
