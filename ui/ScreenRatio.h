#pragma once

namespace engine {
class CanvasScaler;
}

// On a screen wider than the scaler's reference aspect the canvas scales by
// height; otherwise the authored match factor stays.
void SetupUIForScreenRatio(engine::CanvasScaler* scaler);
