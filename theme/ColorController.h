#pragma once
// Pushes a ball skin's palette into the shared board materials, the
// background image and the background gradient. In colour-blind mode the
// painted cells carry checks of a darker tone, so painted and unpainted
// floor differ in pattern and lightness whatever the hues.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Image;
class Material;
}  // namespace engine
class BallData;

class ColorController : public engine::SceneSingleton<ColorController> {
public:
    static const int TINT_ID;

    // Materials are shared, so one tint change recolours whatever draws with them; there is no
    // per-object copy to update.
    std::shared_ptr<engine::Material> floorMaterial;
    std::shared_ptr<engine::Material> wallMaterial;
    std::shared_ptr<engine::Material> topMaterial;
    std::shared_ptr<engine::Material> paintedCellMaterial;
    // A plain pointer that this class does not own.
    engine::Image* backgroundImage = nullptr;

    static engine::Material* FloorMaterial() { return instance ? instance->floorMaterial.get() : nullptr; }
    static engine::Material* WallMaterial() { return instance ? instance->wallMaterial.get() : nullptr; }
    static engine::Material* TopMaterial() { return instance ? instance->topMaterial.get() : nullptr; }
    static engine::Material* PaintedCellMaterial() {
        return instance ? instance->paintedCellMaterial.get() : nullptr;
    }
    static engine::Image* BackgroundImage() { return instance ? instance->backgroundImage : nullptr; }

    static void SetColors(const BallData& ballData);

    void Awake() override;
    void OnDestroy() override { subscriptions.Clear(); }
    // The checks on the painted cells, or none, as colour-blind mode says.
    void ApplyColourBlindPattern();

private:
    engine::Subscriptions subscriptions;
};
