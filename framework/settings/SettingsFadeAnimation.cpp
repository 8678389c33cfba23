/*
 * Fades buttons by tweening the alpha of a canvas group, found or added per button in
 * AddExtraComponents and looked up by GroupOf through button.index. A button without a group is
 * switched at once and returns null, so the walk has no tween to wait for.
 */
#include "framework/settings/SettingsFadeAnimation.h"

#include "engine/core/SceneObject.h"
#include "framework/tween/UiTweens.h"

namespace Zandrel {

void SettingsFadeAnimation::AddExtraComponents() {
    canvasGroups.clear();
    for (const auto& info : *settingsButtonsInfo) {
        engine::CanvasGroup* group = nullptr;
        if (SettingsButtonBase* button = info.SettingsButton()) {
            group = button->object().GetComponent<engine::CanvasGroup>();
            if (!group) group = button->object().AddComponent<engine::CanvasGroup>();
            group->SetAlpha(0);
        }
        // A missing button still adds an empty entry, keeping this list in step with button
        // indices.
        canvasGroups.emplace_back(group);
    }
}

engine::CanvasGroup* SettingsFadeAnimation::GroupOf(const SettingsButtonBase& button) const {
    const auto i = static_cast<size_t>(button.index);
    return button.index >= 0 && i < canvasGroups.size() ? canvasGroups[i].Get() : nullptr;
}

TweenCasePtr SettingsFadeAnimation::ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) {
    button.RectTransform().SetAnchoredPosition(openPosition);
    button.object().SetActive(true);
    engine::CanvasGroup* group = GroupOf(button);
    if (!group) return nullptr;
    group->SetAlpha(0);
    return DOFade(*group, 1, elementFadeDuration);
}

TweenCasePtr SettingsFadeAnimation::HideButton(SettingsButtonBase& button, engine::Vec2 /*openPosition*/) {
    engine::CanvasGroup* group = GroupOf(button);
    // The button may be destroyed before the fade ends, so the callback holds an ObjectRef and
    // checks it instead of keeping the reference.
    engine::ObjectRef target(&button.object());
    if (!group) {
        button.object().SetActive(false);
        return nullptr;
    }
    return DOFade(*group, 0, elementFadeDuration)->OnComplete([target] {
        if (engine::SceneObject* o = target.Get()) o->SetActive(false);
    });
}

}  // namespace Zandrel
