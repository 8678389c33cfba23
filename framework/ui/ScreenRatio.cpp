/*
 * Sets a canvas scaler's match factor by comparing the screen's aspect with the reference's.
 * FollowScreenRatio records the authored values, then applies the rule; enabling and resize events
 * apply it again. With turning on, each run starts from the recorded reference, so its own swaps
 * never feed back.
 */
#include "framework/ui/ScreenRatio.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Zandrel {

void SetupUIForScreenRatio(engine::CanvasScaler* scaler) {
    if (!scaler) return;
    const auto* rule = scaler->object().GetComponent<ScreenRatioRule>();
    const bool turning = rule && rule->turnInLandscape;
    // The rule compares with the reference the canvas was made for.
    const engine::Vec2 reference = turning ? rule->authoredReference : scaler->ReferenceResolution();
    // Both heights are divisors below, so a screen without size leaves the scaler as it is.
    if (engine::Screen::Height() <= 0 || reference.y <= 0) return;
    const float screenRatio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // A 1080 x 1920 reference gives 0.5625: a 1536 x 2048 screen (0.75) matches height, 1080 x
    // 2400 (0.45) does not.
    if (screenRatio > reference.x / reference.y) {
        scaler->SetMatchWidthOrHeight(1);
    } else if (rule) {
        scaler->SetMatchWidthOrHeight(rule->authoredMatch);
    }
    if (turning) {
        const bool landscape = engine::Screen::IsLandscape();
        const float longSide = std::max(reference.x, reference.y), shortSide = std::min(reference.x, reference.y);
        // Swapped only when the authored reference is itself wider than tall.
        const engine::Vec2 upright = reference.x <= reference.y ? reference : engine::Vec2{reference.y, reference.x};
        const engine::Vec2 turned{longSide, shortSide};
        const engine::Vec2 wanted = landscape ? turned : upright;
        if (scaler->ReferenceResolution() != wanted) scaler->SetReferenceResolution(wanted);
    }
}

ScreenRatioRule* FollowScreenRatio(engine::SceneObject& canvas) {
    auto* rule = canvas.AddComponent<ScreenRatioRule>();
    rule->canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    if (rule->canvasScaler) {
        // Both are read before the call below, which can overwrite them on the scaler.
        rule->authoredMatch = rule->canvasScaler->MatchWidthOrHeight();
        rule->authoredReference = rule->canvasScaler->ReferenceResolution();
    }
    SetupUIForScreenRatio(rule->canvasScaler);
    return rule;
}

void ScreenRatioRule::OnEnable() {
    SetupUIForScreenRatio(canvasScaler);
    subscriptions.Add(engine::Screen::onResized, [this](int, int) { SetupUIForScreenRatio(canvasScaler); });
}

// A hidden screen catches up when it is shown again.
void ScreenRatioRule::OnDisable() { subscriptions.Clear(); }

}  // namespace Zandrel
