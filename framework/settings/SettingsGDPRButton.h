#pragma once
// The settings-column button that opens the consent window again; it takes
// a place only when the advert settings require consent.

#include "framework/settings/SettingsButtonBase.h"

namespace Zandrel {

class SettingsGDPRButton : public SettingsButtonBase {
public:
    bool IsActive() override;
    void OnClick() override;
};

}  // namespace Zandrel
