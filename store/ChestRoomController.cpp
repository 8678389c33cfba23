#include "store/ChestRoomController.h"

namespace Zandrel::UI {

void ChestRoomController::OpenChestRoom(int currentCoinsAmount, StoreProduct* prize) {
    if (!instance) return;
    instance->mainPrize = prize;
    instance->coinsAmount = currentCoinsAmount;
    instance->isOpened = true;
}

}  // namespace Zandrel::UI
