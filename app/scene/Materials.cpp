#include "app/scene/SceneBuilders.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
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
// A cell's edge drawn faintly darker, so the floor reads as rows and
// columns and the cell under the ball is plain to see from any angle;
// repeated once per cell over the floor. (The painted tiles' texture is the
// colour-blind pattern's, or none.)
std::shared_ptr<engine::Texture2D> CellSeams() {
    constexpr int size = 64;
    constexpr float seam = 1.6f;  // pixels on each side of an edge
    auto texture = engine::Texture2D::Painted(size, size, [](engine::Texture2D& t) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float edge = std::min({x + 0.5f, size - x - 0.5f, y + 0.5f, size - y - 0.5f});
                const float line = std::clamp(seam + 0.5f - edge, 0.0f, 1.0f);
                const float shade = 1.0f - 0.12f * line;
                t.SetPixel(x, y, {shade, shade, shade, 1});
            }
    });
    texture->SetName("cell-seams");
    texture->SetWrap(engine::WrapMode::Repeat);
    return texture;
}

}  // namespace

BoardMaterials MakeBoardMaterials() {
    BoardMaterials m;
    // Tints until the first ball skin brings its palette.
    const auto seams = CellSeams();
    m.floor = Tinted("Floor", engine::ColorRGBA::White());
    m.floor->SetMainTexture(seams);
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
