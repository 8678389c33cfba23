#pragma once
// The drop-down settings column. Minimal form: open/closed state only; the
// buttons and their animation come later.

#include "engine/core/Component.h"

namespace Zandrel {

class SettingsPanel : public engine::Component {
public:
    inline static SettingsPanel* instance = nullptr;

    bool IsActive() const { return isActive; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static bool IsPanelActive() { return instance && instance->isActive; }
    static void HidePanel(bool immediately) {
        if (instance) instance->Hide(immediately);
    }

    void Show() { isActive = true; }
    void Hide(bool /*immediately*/) { isActive = false; }

private:
    bool isActive = false;
};

}  // namespace Zandrel
