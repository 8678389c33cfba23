#pragma once
// A settings-column button that opens an authored web address in the
// device's browser (only http and https addresses are opened).

#include <string>

#include "framework/settings/SettingsButtonBase.h"

namespace Zandrel {

class SettingsLinkButton : public SettingsButtonBase {
public:
    bool isActive = true;  // authored: does the button take a place
    std::string url;

    bool IsActive() override { return isActive; }
    void OnClick() override;
};

}  // namespace Zandrel
