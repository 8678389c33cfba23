#include "app/scene/SceneBuilders.h"

#include "engine/render/Material.h"
#include "theme/BackgroundWavesShader.h"
#include "theme/ColorController.h"

namespace app::scene {

namespace {
std::shared_ptr<engine::Material> Tinted(const char* name, engine::ColorRGBA tint, const char* shader = "Standard") {
    auto m = std::make_shared<engine::Material>(shader);
    m->SetName(name);
    m->SetColor(ColorController::TINT_ID, tint);
    return m;
}
}  // namespace

BoardMaterials MakeBoardMaterials() {
    BoardMaterials m;
    // Tints until the first ball skin brings its palette.
    m.floor = Tinted("Floor", engine::ColorRGBA::White());
    m.wall = Tinted("Wall", engine::ColorRGBA::White());
    m.top = Tinted("Top", engine::ColorRGBA::White());
    m.paintedCell = Tinted("Painted Cell", engine::ColorRGBA::White());
    m.coin = Tinted("Coin", {1.0f, 0.78f, 0.16f});
    m.key = Tinted("Key", {1.0f, 0.86f, 0.3f});
    // The wave layer behind the board; its lengths are authored here only.
    Zandrel::RegisterBackgroundWavesShader();
    m.background = std::make_shared<engine::Material>(Zandrel::BACKGROUND_WAVES_SHADER);
    m.background->SetName("Background Waves");
    m.background->SetFloat("_Wave_Length", 6.0f);
    m.background->SetFloat("_Short_Wave_Length", 17.0f);
    return m;
}

}  // namespace app::scene
