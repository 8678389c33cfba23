#pragma once
// The consent window: a text, links to the privacy policy and the terms of
// use, and accept and refuse buttons. It opens by itself when the advert
// settings require consent and the player has not answered; the settings
// column's consent button opens it again. An answer is stored and handed to
// the advert modules (AdsManager::SetGDPR).

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

namespace Zandrel {

class GDPRPanel : public engine::SceneSingleton<GDPRPanel> {
public:
    engine::ObjectRef panelObject;  // authored: the window

    bool IsPanelOpened() const { return panelObject && panelObject->ActiveInHierarchy(); }

    static void OpenWindow();
    static void CloseWindow();

    // The window's buttons.
    void OpenPrivacyLinkButton();
    void OpenTermsOfUseLinkButton();
    void SetGDPRStateButton(bool state);

    void Awake() override;
};

}  // namespace Zandrel
