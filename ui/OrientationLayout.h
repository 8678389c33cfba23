#pragma once
// Lays a screen out for the screen's shape: each listed element has a place
// for portrait and one for landscape, applied when the layout wakes and on
// every change of the screen's size. The places marked to be kept clear
// (where the HUD's parts stand, or will slide to) tell the camera which
// part of the screen is free for the board: each such rectangle claims the
// band along the screen edge it is nearest to (the top and bottom edges on a
// portrait screen; in landscape the side its middle is on, the HUD standing
// in columns there), and the board keeps off each.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

class OrientationLayout : public engine::Component {
public:
    // Point anchors only: the element's size does not stretch with the screen.
    struct Place {
        engine::Vec2 anchor, pivot, position, size;
    };
    struct Entry {
        engine::RectTransform* element = nullptr;  // none: a clear-only place
        Place portrait, landscape;
        bool apply = true;       // false: the element moves on its own; only keep its place clear
        bool keepClear = false;  // the board stays out of this place
    };

    engine::CanvasScaler* canvasScaler = nullptr;
    std::vector<Entry> entries;

    void Awake() override;
    void OnDestroy() override;

    // Applies the places for the current screen and hands the camera the free area.
    void Apply();
    // The part of the screen (pixels) that no kept-clear place claims: on a
    // portrait screen the bands along the top and bottom edges, in
    // landscape those along the sides.
    engine::Rect FreeArea() const;
    // Every kept-clear place, which the board must not reach.
    std::vector<engine::Rect> Obstacles() const;

private:
    engine::Rect ScreenRect(const Place& place) const;
    engine::Subscriptions subscriptions;
};
