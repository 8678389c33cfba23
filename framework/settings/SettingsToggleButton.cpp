/*
 * Flips, redraws and stores the switch; isActive here is the on/off state, unlike IsActive(), and
 * a missing image skips the drawing but not the storing.
 */
#include "framework/settings/SettingsToggleButton.h"

#include "framework/audio/ClickSound.h"

namespace Zandrel {

void SettingsToggleButton::OnClick() {
    isActive = !isActive;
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
