// Palette, background and the store that knows the selected ball skin.
#include "app/scene/SceneParts.h"

#include "engine/core/Scene.h"
#include "store/StoreController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/ColorController.h"

namespace app::scene {

void BuildTheme(engine::Scene& scene, const BoardMaterials& materials) {
    engine::SceneObject* theme = scene.CreateObject("Theme");
    auto* colors = theme->AddComponent<ColorController>();
    colors->floorMaterial = materials.floor;
    colors->wallMaterial = materials.wall;
    colors->topMaterial = materials.top;
    colors->paintedCellMaterial = materials.paintedCell;
    theme->AddComponent<Zandrel::BackgroundWavesBehavior>()->backgroundMaterial = materials.background;

    // Minimal catalogue: the default ball skin alone.
    auto database = std::make_shared<Zandrel::UI::StoreDatabase>();
    auto product = std::make_shared<Zandrel::UI::CharacterSkinProduct>();
    product->id = kDefaultBallSkinId;
    product->type = Zandrel::UI::StoreProductType::CharacterSkin;
    product->skinData = DefaultBallData();
    database->products.push_back(product);
    scene.CreateObject("Store")->AddComponent<Zandrel::UI::StoreController>()->storeDatabase = database;
}

}  // namespace app::scene
