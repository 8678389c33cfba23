#pragma once
// The chest room. Minimal form: a visit is only recorded (the coin balance
// and the main prize it was opened with); the chests, keys and prizes come
// with the room.

#include "engine/core/SceneSingleton.h"

namespace Zandrel::UI {

class StoreProduct;

class ChestRoomController : public engine::SceneSingleton<ChestRoomController> {
public:
    // `prize` is nullptr when every product is owned.
    static void OpenChestRoom(int currentCoinsAmount, StoreProduct* prize);
    static bool IsChestRoomOpened() { return instance && instance->isOpened; }
    static int CoinsAmount() { return instance ? instance->coinsAmount : 0; }
    static StoreProduct* MainPrize() { return instance ? instance->mainPrize : nullptr; }

private:
    StoreProduct* mainPrize = nullptr;
    int coinsAmount = 0;
    bool isOpened = false;
};

}  // namespace Zandrel::UI
