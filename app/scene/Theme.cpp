// Palette, background and the store that knows the selected ball skin.
#include "app/scene/SceneParts.h"

#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "store/StoreController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/ColorController.h"
#include "theme/SkinLibrary.h"

namespace app::scene {

void RegisterSkinTemplates(const SkinLibrary& skins, const BoardMaterials& materials) {
    skins.RegisterTemplates({{"Floor", materials.floor},
                             {"Wall", materials.wall},
                             {"Top", materials.top},
                             {"Painted Cell", materials.paintedCell}});
}

void BuildTheme(engine::Scene& scene, const BoardMaterials& materials, const SkinLibrary& skins) {
    // Drawn behind the board: the skin's background colour, the waves over it.
    engine::SceneObject* back = scene.CreateObject("Background Canvas");
    back->AddComponent<engine::Canvas>()->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    engine::Image* background = AddImage(*MakeFill(scene, "Background", back), engine::ColorRGBA::White());
    engine::Image* waves = AddImage(*MakeFill(scene, "Waves", back), {1.0f, 1.0f, 1.0f, 0.35f});
    waves->SetMaterial(materials.background);

    engine::SceneObject* theme = scene.CreateObject("Theme");
    auto* colors = theme->AddComponent<ColorController>();
    colors->floorMaterial = materials.floor;
    colors->wallMaterial = materials.wall;
    colors->topMaterial = materials.top;
    colors->paintedCellMaterial = materials.paintedCell;
    colors->backgroundImage = background;
    theme->AddComponent<Zandrel::BackgroundWavesBehavior>()->backgroundMaterial = materials.background;

    // Minimal catalogue: the first ball skin of the content alone.
    auto database = std::make_shared<Zandrel::UI::StoreDatabase>();
    if (!skins.ballSkins.empty()) {
        auto product = std::make_shared<Zandrel::UI::CharacterSkinProduct>();
        product->id = kDefaultBallSkinId;
        product->type = Zandrel::UI::StoreProductType::CharacterSkin;
        product->skinData = skins.ballSkins.front().value;
        database->products.push_back(product);
    }
    scene.CreateObject("Store")->AddComponent<Zandrel::UI::StoreController>()->storeDatabase = database;
}

}  // namespace app::scene
