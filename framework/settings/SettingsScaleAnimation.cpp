/*
 * Scales buttons between 0 and 1 at their open place; a hidden button is deactivated only once its
 * shrink completes.
 */
#include "framework/settings/SettingsScaleAnimation.h"

#include "engine/core/SceneObject.h"
#include "framework/tween/TransformTweens.h"

namespace Zandrel {

TweenCasePtr SettingsScaleAnimation::ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) {
    button.object().SetActive(true);
    button.RectTransform().SetAnchoredPosition(openPosition);
    // Starts each show from zero, even when it interrupts a hide that left the button half shrunk.
    button.transform().SetLocalScale({0, 0, 0});
    return DOScale(button.transform(), 1.0f, elementMovementDuration);
}

TweenCasePtr SettingsScaleAnimation::HideButton(SettingsButtonBase& button, engine::Vec2 /*openPosition*/) {
    engine::ObjectRef target(&button.object());
    return DOScale(button.transform(), 0.0f, elementMovementDuration)->OnComplete([target] {
        if (engine::SceneObject* o = target.Get()) o->SetActive(false);
    });
}

}  // namespace Zandrel
