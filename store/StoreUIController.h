#pragma once
// The store screen. Minimal form: it only remembers that it was asked to
// open; the pages, tabs and purchases come with the store.

#include "engine/core/SceneSingleton.h"

namespace Zandrel::UI {

class StoreUIController : public engine::SceneSingleton<StoreUIController> {
public:
    static void OpenStore();
    static bool IsStoreOpened() { return instance && instance->isStoreOpened; }

private:
    bool isStoreOpened = false;
};

}  // namespace Zandrel::UI
