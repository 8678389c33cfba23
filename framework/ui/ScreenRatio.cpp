/*
 * Chooses a canvas scaler's match factor by comparing the screen's aspect with the reference one,
 * at set-up, on enabling and on each resize while enabled.
 */
#include "framework/ui/ScreenRatio.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Zandrel {

void SetupUIForScreenRatio(engine::CanvasScaler* scaler) {
    if (!scaler) return;
    const engine::Vec2 reference = scaler->ReferenceResolution();
    if (engine::Screen::Height() <= 0 || reference.y <= 0) return;
    const float screenRatio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // A 1200 by 1600 screen (0.75) is wider than a 1080 by 1920 reference (0.5625), so it matches
    // height. Equal aspects count as not wide.
    if (screenRatio > reference.x / reference.y) {
        scaler->SetMatchWidthOrHeight(1);
    } else if (const auto* rule = scaler->object().GetComponent<ScreenRatioRule>()) {
        scaler->SetMatchWidthOrHeight(rule->authoredMatch);
    }
}

ScreenRatioRule* FollowScreenRatio(engine::SceneObject& canvas) {
    auto* rule = canvas.AddComponent<ScreenRatioRule>();
    rule->canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    // The factor must be saved before the rule is applied, which may overwrite it with 1.
    if (rule->canvasScaler) rule->authoredMatch = rule->canvasScaler->MatchWidthOrHeight();
    SetupUIForScreenRatio(rule->canvasScaler);
    return rule;
}

void ScreenRatioRule::OnEnable() {
    SetupUIForScreenRatio(canvasScaler);
    // The handler captures this, so OnDisable has to drop it.
    subscriptions.Add(engine::Screen::onResized, [this](int, int) { SetupUIForScreenRatio(canvasScaler); });
}

// A hidden screen catches up when it is shown again.
void ScreenRatioRule::OnDisable() { subscriptions.Clear(); }

}  // namespace Zandrel
