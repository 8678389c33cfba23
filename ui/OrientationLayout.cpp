#include "ui/OrientationLayout.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenRatio.h"
#include "game/CameraController.h"

void OrientationLayout::Awake() {
    subscriptions.Add(engine::Screen::onResized, [this](int, int) { Apply(); });
    Apply();
}

void OrientationLayout::OnDestroy() {
    subscriptions.Clear();
    // Replaces this layout's area with an empty one, so the camera does not keep bands for a HUD
    // that is gone.
    CameraController::SetFreeArea({});
}

void OrientationLayout::Apply() {
    // The canvas's scale first: the places are measured with it.
    Zandrel::SetupUIForScreenRatio(canvasScaler);
    const bool landscape = engine::Screen::IsLandscape();
    for (const Entry& e : entries) {
        if (!e.element || !e.apply) continue;
        const Place& p = landscape ? e.landscape : e.portrait;
        e.element->SetAnchors(p.anchor, p.anchor);
        e.element->SetPivot(p.pivot);
        e.element->SetAnchoredPosition(p.position);
        e.element->SetSizeDelta(p.size);
    }
    CameraController::SetFreeArea(FreeArea(), Obstacles());
}

engine::Rect OrientationLayout::ScreenRect(const Place& p) const {
    const float scale = canvasScaler ? canvasScaler->ScaleFactor() : 1.0f;
    const engine::Vec2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    const engine::Vec2 origin{screen.x * p.anchor.x + (p.position.x - p.pivot.x * p.size.x) * scale,
                              screen.y * p.anchor.y + (p.position.y - p.pivot.y * p.size.y) * scale};
    // What lies off the screen claims nothing: a strip wider than it spans it.
    const float x0 = std::max(origin.x, 0.0f), y0 = std::max(origin.y, 0.0f);
    const float x1 = std::min(origin.x + p.size.x * scale, screen.x), y1 = std::min(origin.y + p.size.y * scale, screen.y);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

std::vector<engine::Rect> OrientationLayout::Obstacles() const {
    std::vector<engine::Rect> out;
    const bool landscape = engine::Screen::IsLandscape();
    for (const Entry& e : entries)
        if (e.keepClear) out.push_back(ScreenRect(landscape ? e.landscape : e.portrait));
    return out;
}

engine::Rect OrientationLayout::FreeArea() const {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    float left = 0, right = w, bottom = 0, top = h;
    const bool landscape = engine::Screen::IsLandscape();
    for (const Entry& e : entries) {
        if (!e.keepClear) continue;
        const engine::Rect r = ScreenRect(landscape ? e.landscape : e.portrait);
        const float toLeft = r.x / w, toRight = 1 - (r.x + r.width) / w;
        const float toBottom = r.y / h, toTop = 1 - (r.y + r.height) / h;
        // The edge it is nearest to, among those it may claim a band along.
        // A portrait screen's sides are too narrow to give up a band, and a
        // landscape screen's top and bottom too low: what stands out from
        // those edges is an obstacle (Obstacles). A strip across the screen
        // is nearest its top or bottom; in landscape the HUD stands in
        // columns, and whatever else belongs to the side its middle is on.
        enum Edge { Left, Right, Bottom, Top };
        const float distance[] = {toLeft, toRight, toBottom, toTop};
        int first = 0, last = 3;
        if (r.width >= w / 2)
            first = Bottom;
        else if (landscape)
            last = Right;
        int edge = first;
        for (int i = first + 1; i <= last; ++i)
            if (distance[i] < distance[edge]) edge = i;
        const bool side = edge == Left || edge == Right;
        if (side != landscape) continue;
        if (edge == Left)
            left = std::max(left, r.x + r.width);
        else if (edge == Right)
            right = std::min(right, r.x);
        else if (edge == Bottom)
            bottom = std::max(bottom, r.y + r.height);
        else
            top = std::min(top, r.y);
    }
    if (right <= left || top <= bottom) return {0, 0, w, h};  // nothing sensible left: the whole screen
    return {left, bottom, right - left, top - bottom};
}
