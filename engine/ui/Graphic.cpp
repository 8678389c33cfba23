/*
 * Finds the rectangle through the owning object on every call, caching no pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(object()); }

}  // namespace engine
