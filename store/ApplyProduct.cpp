/*
 * Chooses by runtime type which skin product applies itself.
 */
#include "store/ApplyProduct.h"

#include "engine/core/Log.h"
#include "store/CharacterSkinProduct.h"
#include "store/EnvironmentSkinProduct.h"

namespace Zandrel::UI {

// Whether the product is unlocked is not asked here; a product of neither type changes nothing and
// is only logged.
void ApplyProduct(const StoreProduct& product) {
    if (const auto* ball = dynamic_cast<const CharacterSkinProduct*>(&product)) {
        ball->Apply();
    } else if (const auto* environment = dynamic_cast<const EnvironmentSkinProduct*>(&product)) {
        environment->Apply();
    } else {
        engine::Log::Error("[Store Module] Product " + std::to_string(product.id) + " is no skin to apply.");
    }
}

}  // namespace Zandrel::UI
