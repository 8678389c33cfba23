/*
 * Places the listed elements for portrait or landscape and tells the camera where the board may
 * go. Awake and each resize run Apply, which sets the canvas scale, moves the elements and then
 * passes on FreeArea and Obstacles. Both work from the places in entries, not from the elements,
 * so a part that is still sliding counts where its place is.
 */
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

// Turns canvas units into pixels from the lower left corner. On a 1080 x 1920 screen at scale 1.5,
// anchor and pivot (1, 0), position (-20, 30) and size (200, 100) give x = 1080 - 220 * 1.5 = 750,
// y = 45, width 300, height 150.
engine::Rect OrientationLayout::ScreenRect(const Place& p) const {
    const float scale = canvasScaler ? canvasScaler->ScaleFactor() : 1.0f;
    const engine::Vec2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    const engine::Vec2 origin{screen.x * p.anchor.x + (p.position.x - p.pivot.x * p.size.x) * scale,
                              screen.y * p.anchor.y + (p.position.y - p.pivot.y * p.size.y) * scale};
    return {origin.x, origin.y, p.size.x * scale, p.size.y * scale};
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
        // Gaps are fractions of the screen, so the long and the short side compare evenly. On 1080
        // x 1920, a place spanning x 100 to 980 and y 1700 to 1850 has gaps of about 0.09 at the
        // sides and 0.04 at the top, so top drops to 1700. A tie between a side and the top or
        // bottom counts as a side.
        const float toLeft = r.x / w, toRight = 1 - (r.x + r.width) / w;
        const float toBottom = r.y / h, toTop = 1 - (r.y + r.height) / h;
        const float nearest = std::min({toLeft, toRight, toBottom, toTop});
        // A portrait screen's sides are too narrow to give up a band, and a
        // landscape screen's top and bottom too low: what stands out from
        // those edges is an obstacle (Obstacles).
        const bool side = nearest == toLeft || nearest == toRight;
        if (side != landscape) continue;
        if (nearest == toLeft)
            left = std::max(left, r.x + r.width);
        else if (nearest == toRight)
            right = std::min(right, r.x);
        else if (nearest == toBottom)
            bottom = std::max(bottom, r.y + r.height);
        else
            top = std::min(top, r.y);
    }
    if (right <= left || top <= bottom) return {0, 0, w, h};  // nothing sensible left: the whole screen
    return {left, bottom, right - left, top - bottom};
}
