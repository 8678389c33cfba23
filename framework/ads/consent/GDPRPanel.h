#pragma once
// The consent window: a text, links to the privacy policy and the terms of
// use, and accept and refuse buttons. It opens by itself when the advert
// settings require consent and the player has not answered; the settings
// column's consent button opens it again. An answer is stored and handed to
// the advert modules (AdsManager::SetGDPR). Until the first answer the back
// action does nothing.

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/ScreenLayer.h"

namespace Zandrel {

class GDPRPanel : public engine::SceneSingleton<GDPRPanel>, public engine::ScreenLayer {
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

    // The back action waits for an answer; with one given it closes the window.
    bool IsScreenOpen() const override { return IsPanelOpened(); }
    const engine::SceneObject* ScreenRoot() const override { return panelObject.Get(); }
    bool OnBack() override;
};

}  // namespace Zandrel
