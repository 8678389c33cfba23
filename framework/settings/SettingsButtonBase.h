#pragma once
// A button of the settings column. The panel gives it its index and itself
// when it lays the column out; a button whose IsActive() is false takes no
// place. The scene binds the button's press to OnClick.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Zandrel {

class SettingsPanel;

class SettingsButtonBase : public engine::Component {
public:
    int index = -1;
    SettingsPanel* settingsPanel = nullptr;

    engine::RectTransform& RectTransform() { return engine::RectTransform::Of(object()); }

    // Does the button take a place in the column?
    virtual bool IsActive() = 0;
    virtual void OnClick() = 0;
};

}  // namespace Zandrel
