#pragma once
// The screens' rule for wide screens, shared by every canvas of the game.

namespace engine {
class CanvasScaler;
}

namespace Zandrel {

// On a screen wider than the scaler's reference aspect the canvas scales by
// height; otherwise the authored match factor stays.
void SetupUIForScreenRatio(engine::CanvasScaler* scaler);

}  // namespace Zandrel
