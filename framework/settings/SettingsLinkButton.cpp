/*
 * Opens the authored url through the current platform, then plays the click sound.
 */
#include "framework/settings/SettingsLinkButton.h"

#include "engine/platform/Platform.h"
#include "framework/audio/ClickSound.h"

namespace Zandrel {

void SettingsLinkButton::OnClick() {
    engine::Platform::Current().OpenURL(url);
    PlayClickSound();
}

}  // namespace Zandrel
