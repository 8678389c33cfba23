// The store and its catalogue. Minimal catalogue: the first ball skin of the content alone.
#include "app/screens/ScreenBuilders.h"

#include <memory>

#include "app/scene/SceneBuilders.h"
#include "engine/core/Scene.h"
#include "store/CharacterSkinProduct.h"
#include "store/StoreController.h"
#include "theme/SkinLibrary.h"

namespace app::scene {

void BuildStore(engine::Scene& scene, const SkinLibrary& skins) {
    auto database = std::make_shared<Zandrel::UI::StoreDatabase>();
    if (!skins.ballSkins.empty()) {
        auto product = std::make_shared<Zandrel::UI::CharacterSkinProduct>();
        product->id = kDefaultBallSkinId;
        product->type = Zandrel::UI::StoreProductType::CharacterSkin;
        product->skinData = skins.ballSkins.front().value;
        product->isDefault = true;
        database->products.push_back(product);
    }
    scene.CreateObject("Store")->AddComponent<Zandrel::UI::StoreController>()->storeDatabase = database;
}

}  // namespace app::scene
