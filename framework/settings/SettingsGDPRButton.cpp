/*
 * Gives the button a place only if advert settings exist and enable consent, so missing settings
 * hide it; a press opens the consent window.
 */
#include "framework/settings/SettingsGDPRButton.h"

#include "framework/ads/AdsManager.h"
#include "framework/ads/consent/GDPRPanel.h"
#include "framework/audio/ClickSound.h"

namespace Zandrel {

bool SettingsGDPRButton::IsActive() {
    const auto settings = AdsManager::Settings();
    return settings && settings->gdprContainer.enableGDPR;
}

void SettingsGDPRButton::OnClick() {
    GDPRPanel::OpenWindow();
    PlayClickSound();
}

}  // namespace Zandrel
