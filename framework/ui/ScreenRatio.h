#pragma once
// The screens' rule for wide screens, shared by every canvas of the game.
// A canvas with a ScreenRatioRule applies it on every change of the
// screen's size, and gets its authored factor back when the screen turns
// narrow again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class CanvasScaler;
}

namespace Zandrel {

// On a screen wider than the scaler's reference aspect the canvas scales by
// height; otherwise the authored match factor stays (the rule's, where the
// canvas has one).
void SetupUIForScreenRatio(engine::CanvasScaler* scaler);

class ScreenRatioRule : public engine::Component {
public:
    engine::CanvasScaler* canvasScaler = nullptr;
    float authoredMatch = 0;  // the factor the canvas was made with

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace Zandrel
