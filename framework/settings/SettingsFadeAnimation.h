#pragma once
// Each button of the settings column fades in from transparent at its
// place, and out again, through a canvas group added to it on waking.

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "framework/settings/SettingsAnimation.h"

namespace Zandrel {

class SettingsFadeAnimation : public SettingsAnimation {
public:
    float elementFadeDuration = 0.2f;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;  // one per listed button

    void AddExtraComponents() override;

protected:
    TweenCasePtr ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;
    TweenCasePtr HideButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;

private:
    engine::CanvasGroup* GroupOf(const SettingsButtonBase& button) const;
};

}  // namespace Zandrel
