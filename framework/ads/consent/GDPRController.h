#pragma once
// A second, simpler consent window that also keeps its own copy of the
// answer under "GDPR". It opens by itself when the advert settings require
// consent and it holds no answer yet.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Zandrel {

class GDPRController : public engine::Component {
public:
    static constexpr const char* PREFS_NAME = "GDPR";

    engine::ObjectRef panelObject;  // authored: the window

    void Open();
    void Close();
    void OpenPrivacyLink();
    void OpenTermsOfUseLink();
    void SetGDPRState(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();

    void Awake() override;

private:
    void SetPanelActive(bool active);
};

}  // namespace Zandrel
