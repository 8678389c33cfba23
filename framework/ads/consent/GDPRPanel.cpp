/*
 * Shows and hides the consent window and hands its answer to AdsManager. Awake sets the window up
 * or down by whether an answer is awaited, and OnBack uses the same test to hold it open. The
 * static open and close calls act on the scene's instance and do nothing without one.
 */
#include "framework/ads/consent/GDPRPanel.h"

#include "engine/platform/Platform.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/ClickSound.h"

namespace Zandrel {

void GDPRPanel::Awake() {
    if (engine::SceneObject* panel = panelObject.Get()) panel->SetActive(AdsManager::IsConsentAwaited());
    if (IsPanelOpened()) RaiseScreen();
}

// A closed window returns false; an open one returns true even when it stays up.
bool GDPRPanel::OnBack() {
    if (!IsPanelOpened()) return false;
    if (!AdsManager::IsConsentAwaited()) CloseWindow();
    return true;
}

void GDPRPanel::OpenWindow() {
    if (!instance) return;
    if (engine::SceneObject* panel = instance->panelObject.Get()) panel->SetActive(true);
    instance->RaiseScreen();
}

void GDPRPanel::CloseWindow() {
    if (!instance) return;
    if (engine::SceneObject* panel = instance->panelObject.Get()) panel->SetActive(false);
}

void GDPRPanel::OpenPrivacyLinkButton() {
    // Without settings there is no link to open, but the click still sounds.
    if (const auto settings = AdsManager::Settings())
        engine::Platform::Current().OpenURL(settings->gdprContainer.privacyLink);
    PlayClickSound();
}

void GDPRPanel::OpenTermsOfUseLinkButton() {
    if (const auto settings = AdsManager::Settings())
        engine::Platform::Current().OpenURL(settings->gdprContainer.termsOfUseLink);
    PlayClickSound();
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
    PlayClickSound();
}

}  // namespace Zandrel
