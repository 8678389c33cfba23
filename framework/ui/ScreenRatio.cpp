#include "framework/ui/ScreenRatio.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Zandrel {

void SetupUIForScreenRatio(engine::CanvasScaler* scaler) {
    if (!scaler) return;
    const engine::Vec2 reference = scaler->ReferenceResolution();
    if (engine::Screen::Height() <= 0 || reference.y <= 0) return;
    const float screenRatio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (screenRatio > reference.x / reference.y) scaler->SetMatchWidthOrHeight(1);
}

}  // namespace Zandrel
