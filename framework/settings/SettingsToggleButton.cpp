/*
 * Keeps the picture in step with the stored setting by comparing the two on each update and
 * redrawing on a difference.
 */
#include "framework/settings/SettingsToggleButton.h"

#include "framework/audio/ClickSound.h"

namespace Zandrel {

void SettingsToggleButton::ShowStoredSetting() {
    isActive = ReadSetting();
    RedrawPicture();
}

void SettingsToggleButton::Update() {
    if (ReadSetting() != isActive) ShowStoredSetting();
}

void SettingsToggleButton::OnClick() {
    // Starts from the store, as `isActive` may lag behind a change made since the last update.
    isActive = !ReadSetting();
    RedrawPicture();
    WriteSetting(isActive);
    PlayClickSound();
}

void SettingsToggleButton::RedrawPicture() {
    engine::Image* image = imageRef.Get();
    if (!image) return;
    image->SetSprite(isActive ? activeSprite : disableSprite);
    image->SetColor(isActive ? activeColor : disableColor);
}

}  // namespace Zandrel
