#pragma once
// What the settings column's two switches share: an on/off state shown by
// a picture (sprite and tint) on `imageRef`, read from its stored setting
// each time the button comes into view and every frame it is in view, so
// it stays in step with any other switch over the same setting (the
// settings window's, opened over the column). A tap flips what is stored.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/settings/SettingsButtonBase.h"

namespace Zandrel {

class SettingsToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::Image> imageRef;
    std::string activeSprite;
    std::string disableSprite;
    engine::ColorRGBA activeColor = engine::ColorRGBA::White();
    engine::ColorRGBA disableColor = engine::ColorRGBA::White();
    bool isActive = false;  // switched on

    void OnEnable() override { ShowStoredSetting(); }
    void Update() override;
    void OnClick() override;

protected:
    virtual bool ReadSetting() = 0;
    virtual void WriteSetting(bool on) = 0;
    void RedrawPicture();
    void ShowStoredSetting();
};

}  // namespace Zandrel
