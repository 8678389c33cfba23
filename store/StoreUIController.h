#pragma once
// The store screen. Minimal form: it only remembers that it was asked to
// open; the pages, tabs and purchases come with the store.

#include "engine/core/Component.h"

namespace Zandrel::UI {

class StoreUIController : public engine::Component {
public:
    inline static StoreUIController* instance = nullptr;

    static void OpenStore();
    static bool IsStoreOpened() { return instance && instance->isStoreOpened; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool isStoreOpened = false;
};

}  // namespace Zandrel::UI
