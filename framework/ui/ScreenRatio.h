#pragma once
// The screens' rule for wide screens, shared by every canvas of the game.
// A canvas with a ScreenRatioRule applies it whenever it is shown and on
// every change of the screen's size while shown, and gets its authored
// factor back when the screen turns narrow again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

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
    // On a landscape screen the reference resolution is turned on its side
    // (a portrait 1080 x 1920 reads 1920 x 1080), so the canvas scales by
    // the screen's short side as it does upright, not by its height against
    // the portrait's long side: a HUD as large in landscape as on a phone
    // held upright. The wide-screen rule above still sets the match factor.
    bool turnInLandscape = false;
    engine::Vec2 authoredReference;  // kept when the rule is made

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace Zandrel
