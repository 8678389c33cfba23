#include "store/StoreUIController.h"

namespace Zandrel::UI {

void StoreUIController::OpenStore() {
    if (instance) instance->isStoreOpened = true;
}

}  // namespace Zandrel::UI
