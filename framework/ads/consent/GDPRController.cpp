/*
 * Runs a consent panel that decides whether to open from its own stored answer, not from the one
 * AdsManager reports. An answer goes to AdsManager first, is then saved under PREFS_NAME, and
 * closes the panel.
 */
#include "framework/ads/consent/GDPRController.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/AdsManager.h"

namespace Zandrel {

void GDPRController::Awake() {
    const auto settings = AdsManager::Settings();
    // Without settings, as before AdsManager::Init, the panel is hidden.
    SetPanelActive(settings && settings->gdprContainer.enableGDPR && !IsGDPRStateExist());
}

void GDPRController::SetPanelActive(bool active) {
    if (engine::SceneObject* panel = panelObject.Get()) panel->SetActive(active);
}

void GDPRController::Open() { SetPanelActive(true); }
void GDPRController::Close() { SetPanelActive(false); }

void GDPRController::OpenPrivacyLink() {
    if (const auto settings = AdsManager::Settings())
        engine::Platform::Current().OpenURL(settings->gdprContainer.privacyLink);
}

void GDPRController::OpenTermsOfUseLink() {
    if (const auto settings = AdsManager::Settings())
        engine::Platform::Current().OpenURL(settings->gdprContainer.termsOfUseLink);
}

void GDPRController::SetGDPRState(bool state) {
    AdsManager::SetGDPR(state);
    engine::Prefs::SetInt(PREFS_NAME, state ? 1 : 0);
    SetPanelActive(false);
}

// False means either refused or unanswered; IsGDPRStateExist tells the two apart.
bool GDPRController::GetGDPRState() { return IsGDPRStateExist() && engine::Prefs::GetInt(PREFS_NAME, 0) == 1; }

bool GDPRController::IsGDPRStateExist() { return engine::Prefs::HasKey(PREFS_NAME); }

}  // namespace Zandrel
