#pragma once
// A canvas: the root of a UI tree drawn over the 3D view. Canvases draw in
// increasing SortingOrder (ties: the order their objects were made); inside
// a canvas, parents draw before children and later siblings over earlier
// ones. A disabled canvas hides its whole tree and takes no pointer events.
// A canvas below another canvas only hides and shows its subtree; its
// sorting order is not used.
//
// A ScreenSpaceCamera canvas is drawn as far away as the cameras see:
// behind every mesh, over the camera's clear colour (a full-screen
// background). All such canvases come before the overlay canvases, in
// drawing order and so also under them for the pointer.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"

namespace engine {

class Scene;
class SceneObject;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        UIChanges::Note();
    }
    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) {
        renderMode_ = mode;
        UIChanges::Note();
    }
    bool IsBehindScene() const { return renderMode_ == CanvasRenderMode::ScreenSpaceCamera; }

    // Active, enabled canvases with no canvas above them, in drawing order.
    // From the live canvases, not a search of the scene.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
    // The top-most canvas above `object` (itself included), or nullptr.
    static Canvas* RootOf(const SceneObject& object);

    // Gives the canvas its RectTransform.
    void Awake() override;

private:
    size_t slot_;  // its place among the live canvases
    int sortingOrder_ = 0;
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
