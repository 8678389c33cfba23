/*
 * Looks an object up by name, checks that it has a button or toggle and then a layout rectangle,
 * and hands back the rectangle's centre; the first check to fail explains itself in `problem`.
 */
#include "engine/ui/TapPoint.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool TapPoint(Scene& scene, const std::string& name, Vec2& point, std::string& problem) {
    engine::SceneObject* target = scene.Find(name, true);
    if (!target) {
        problem = "no scene object named '" + name + "'";
        return false;
    }
    if (!target->GetComponent<Button>() && !target->GetComponent<Toggle>()) {
        problem = "'" + name + "' has no button or toggle";
        return false;
    }
    auto* rect = target->GetComponent<RectTransform>();
    if (!rect) {
        problem = "'" + name + "' is not on the screen (no layout rectangle)";
        return false;
    }
    // `point` is written only here, and `problem` is not cleared on success.
    point = rect->ScreenRect().Center();
    return true;
}

}  // namespace engine
