// The skins' templates, the palette and the background.
#include "app/scene/SceneBuilders.h"

#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentController.h"
#include "theme/SkinLibrary.h"

namespace app::scene {

// The skins' pieces are keyed by name to the same shared material pointers the board uses, not to
// copies made here, so board and skins are tinted through one object.
void RegisterSkinTemplates(const SkinLibrary& skins, const BoardMaterials& materials) {
    skins.RegisterTemplates({{"Floor", materials.floor},
                             {"Wall", materials.wall},
                             {"Top", materials.top},
                             {"Painted Cell", materials.paintedCell}});
}

void BuildTheme(engine::Scene& scene, const BoardMaterials& materials) {
    // Drawn behind the board: the skin's gradient, and over it the skin's
    // background colour below the wave surface, which sinks as the board fills.
    engine::SceneObject* back = scene.CreateObject("Background Canvas");
    // Rendered through the camera, so that the board can stand in front of it.
    back->AddComponent<engine::Canvas>()->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    // Must be made before the wave image: later siblings lie on top, and the gradient has to stay
    // underneath.
    auto* gradient = MakeFill(scene, "True Background", back)->AddComponent<engine::RawImage>();
    gradient->SetRaycastTarget(false);
    engine::Image* background = AddImage(*MakeFill(scene, "Background", back), engine::ColorRGBA::White());
    background->SetMaterial(materials.background);

    engine::SceneObject* theme = scene.CreateObject("Theme");
    auto* colors = theme->AddComponent<ColorController>();
    // Only these four materials are handed over; coin and key are left out, so their tints from
    // MakeBoardMaterials are not this controller's to change.
    colors->floorMaterial = materials.floor;
    colors->wallMaterial = materials.wall;
    colors->topMaterial = materials.top;
    colors->paintedCellMaterial = materials.paintedCell;
    colors->backgroundImage = background;
    auto* waves = theme->AddComponent<Zandrel::BackgroundWavesBehavior>();
    // The same material the Background image was given above, so both refer to one set of wave
    // settings.
    waves->backgroundMaterial = materials.background;
    waves->trueBackground = gradient;
    theme->AddComponent<EnvironmentController>();
}

}  // namespace app::scene
