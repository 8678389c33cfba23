#pragma once
// The screens' rule for wide screens, shared by every canvas of the game.
// A canvas with a ScreenRatioRule applies it whenever it is shown and on
// every change of the screen's size while shown, and gets its authored
// factor back when the screen turns narrow again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class CanvasScaler;
class SceneObject;
}

namespace Zandrel {

// On a screen wider than the scaler's reference aspect the canvas scales by
// height; otherwise the authored match factor stays (the rule's, where the
// canvas has one).
void SetupUIForScreenRatio(engine::CanvasScaler* scaler);

class ScreenRatioRule;

// Gives the canvas on `canvas` the rule, with its scaler's present factor
// as the authored one.
ScreenRatioRule* FollowScreenRatio(engine::SceneObject& canvas);

class ScreenRatioRule : public engine::Component {
public:
    engine::CanvasScaler* canvasScaler = nullptr;
    float authoredMatch = 0;  // the factor the canvas was made with

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace Zandrel
