/*
 * Instantiates the prop's template and overwrites the copy's local scale, so the template's own
 * root scale is lost.
 */
#include "theme/PropObject.h"

#include "engine/core/Scene.h"

engine::Transform* PropObject::GetNewObjectTransform(engine::Scene& scene) const {
    engine::SceneObject* copy = scene.Instantiate(prop);
    if (!copy) return nullptr;
    copy->transform().SetLocalScale({scale, scale, scale});
    return &copy->transform();
}
