#pragma once
// Each button of the settings column grows from nothing at its place, and
// shrinks away.

#include "framework/settings/SettingsAnimation.h"

namespace Zandrel {

class SettingsScaleAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;

protected:
    TweenCasePtr ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;
    TweenCasePtr HideButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;
};

}  // namespace Zandrel
