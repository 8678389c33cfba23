#pragma once
// Each button of the settings column slides in from `offsetPosition` units
// to the right of its place, and back out.

#include "framework/settings/SettingsAnimation.h"

namespace Zandrel {

class SettingsPositionAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;
    float offsetPosition = 200;

protected:
    TweenCasePtr ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;
    TweenCasePtr HideButton(SettingsButtonBase& button, engine::Vec2 openPosition) override;
};

}  // namespace Zandrel
