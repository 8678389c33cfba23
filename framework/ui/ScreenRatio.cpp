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
    if (screenRatio > reference.x / reference.y) {
        scaler->SetMatchWidthOrHeight(1);
    } else if (const auto* rule = scaler->object().GetComponent<ScreenRatioRule>()) {
        scaler->SetMatchWidthOrHeight(rule->authoredMatch);
    }
}

void ScreenRatioRule::Awake() {
    SetupUIForScreenRatio(canvasScaler);
    subscriptions.Add(engine::Screen::onResized, [this](int, int) { SetupUIForScreenRatio(canvasScaler); });
}

void ScreenRatioRule::OnDestroy() { subscriptions.Clear(); }

}  // namespace Zandrel
