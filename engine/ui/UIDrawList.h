#pragma once
// The visible UI of a scene as a flat list in drawing order (the first
// item is drawn first, at the back): what renderers draw and what pointer
// raycasts walk in reverse.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Scene;

struct UIDrawItem {
    const Canvas* canvas = nullptr;  // the root canvas
    Graphic* graphic = nullptr;      // Image, RawImage or Text
    Rect rect;                       // screen pixels, bottom-left origin
    Rect hitRect;                    // where it takes pointer events: `rect` and the graphic's padding
    Vec2 scale;                      // screen pixels per element unit
    float alpha = 1;                 // canvas groups' alpha; multiply it into the colour's
    bool raycastable = false;        // RaycastTarget() and no group lets rays through
};

// Enabled graphics on active objects under active, enabled root canvases
// whose canvases (nested ones too) are all enabled.
std::vector<UIDrawItem> BuildUIDrawList(const Scene& scene);

// The same list, built again only once the scene has changed since the last
// build (UIChanges): a frame's drawing and the pointer events that follow
// it share one build. Valid until the next call; copy it to keep it across
// calls that may change the scene.
const std::vector<UIDrawItem>& UIDrawListOf(const Scene& scene);

}  // namespace engine
