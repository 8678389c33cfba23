#pragma once
// The wave background behind the board. Minimal form: it keeps the wave
// height that the board reports and writes it straight into the background
// material; the gradient texture and the tweened swell come later.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Material;
}

namespace Zandrel {

class BackgroundWavesBehavior : public engine::SceneSingleton<BackgroundWavesBehavior> {
public:
    static const int HEIGHT_ID;
    static const int WAVE_HEIGHT_ID;
    static const int SHORT_WAVE_HEIGHT_ID;

    std::shared_ptr<engine::Material> backgroundMaterial;
    float height = 0.9f;

    void Awake() override;

    static void InitLevelBackground();
    // `newHeight` is the unpainted share of the board, 0..1.
    static void ChangeBackgroundHeight(float newHeight);
    static void SetGradientBackground(const engine::ColorGradient& gradient);

    void InitLevel();
    void ChangeHeight(float newHeight);
};

}  // namespace Zandrel
