/*
 * Links a store product to its ball skin: the store answers for the unlock state by id, the level
 * receives the skin.
 */
#include "store/CharacterSkinProduct.h"

#include "engine/core/Log.h"
#include "game/LevelController.h"
#include "store/StoreController.h"
#include "theme/BallData.h"

namespace Zandrel::UI {

bool CharacterSkinProduct::IsUnlocked() const { return StoreController::IsProductUnlocked(id); }

// Puts the skin on and records nothing itself.
void CharacterSkinProduct::Unlock() { Apply(); }

void CharacterSkinProduct::Apply() const {
    if (!skinData) {
        engine::Log::Error("[Store Module] Product " + std::to_string(id) + " has no ball skin to apply.");
        return;
    }
    LevelController::ChangeBallSkin(*skinData);
}

}  // namespace Zandrel::UI
