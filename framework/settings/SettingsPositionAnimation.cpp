/*
 * Slides buttons by tweening the anchored x while y stays at the open place: with that place at x
 * = 50 and an offset of 200, showing runs from 250 to 50 and hiding heads for 250.
 */
#include "framework/settings/SettingsPositionAnimation.h"

#include "engine/core/SceneObject.h"
#include "framework/tween/UiTweens.h"

namespace Zandrel {

TweenCasePtr SettingsPositionAnimation::ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) {
    engine::RectTransform& rect = button.RectTransform();
    // Set before activation, so the button doesn't appear at its open place first.
    rect.SetAnchoredPosition({openPosition.x + offsetPosition, openPosition.y});
    button.object().SetActive(true);
    return DOAnchoredPosition(rect, {openPosition.x, openPosition.y, 0}, elementMovementDuration);
}

TweenCasePtr SettingsPositionAnimation::HideButton(SettingsButtonBase& button, engine::Vec2 openPosition) {
    engine::ObjectRef target(&button.object());
    return DOAnchoredPosition(button.RectTransform(), {openPosition.x + offsetPosition, openPosition.y, 0},
                              elementMovementDuration)
        ->OnComplete([target] {
            if (engine::SceneObject* o = target.Get()) o->SetActive(false);
        });
}

}  // namespace Zandrel
