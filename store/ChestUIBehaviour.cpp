/*
 * Switches one chest between its closed look and two opened looks. A tap goes to
 * ChestRoomController, which decides the reward and calls back OpenCoinReward or OpenItemReward on
 * the same chest. The button's interactable flag doubles as the opened state, so Reset is what
 * closes a chest again.
 */
#include "store/ChestUIBehaviour.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/audio/ClickSound.h"
#include "store/ChestRoomController.h"

namespace Zandrel::UI {

void ChestUIBehaviour::OnChestClick() {
    PlayClickSound();
    ChestRoomController::OnChestClick(this);
}

void ChestUIBehaviour::Reset() {
    reward = 0;
    buttonRef->SetInteractable(true);
    chestImageObject->SetActive(true);
    itemRewardPanel->SetActive(false);
    coinsRewardPanel->SetActive(false);
}

void ChestUIBehaviour::OpenCoinReward(int amount) {
    reward = amount;
    buttonRef->SetInteractable(false);
    chestImageObject->SetActive(false);
    itemRewardPanel->SetActive(false);
    coinsRewardPanel->SetActive(true);
    coinRewardText->SetText(std::to_string(amount));
}

void ChestUIBehaviour::OpenItemReward(const std::shared_ptr<engine::Texture2D>& itemSprite) {
    // 0 could not mark an item, since a coin reward may itself be 0.
    reward = -1;
    buttonRef->SetInteractable(false);
    chestImageObject->SetActive(false);
    coinsRewardPanel->SetActive(false);
    itemRewardPanel->SetActive(true);
    itemRewardImage->SetTexture(itemSprite);
}

bool ChestUIBehaviour::IsOpened() const { return !buttonRef->Interactable(); }

}  // namespace Zandrel::UI
