#pragma once
// The background behind the board: the ball skin's gradient drawn into a
// small texture that a full-screen raw image shows, and a wave surface whose
// height falls from 0.9 towards 0.2 as the board fills with paint. Each roll
// that paints makes both wave amplitudes swell and settle again (tweens on
// the wave material's floats).

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class Material;
class RawImage;
class Texture2D;
}  // namespace engine

namespace Zandrel {

class BackgroundWavesBehavior : public engine::SceneSingleton<BackgroundWavesBehavior> {
public:
    static const int HEIGHT_ID;
    static const int WAVE_HEIGHT_ID;
    static const int WAVE_LENGTH_ID;
    static const int SHORT_WAVE_HEIGHT_ID;
    static const int SHORT_WAVE_LENGTH_ID;
    static constexpr int TEXTURE_HEIGHT = 200;

    // 1 x 200, made on first use and drawn over by every skin change.
    std::shared_ptr<engine::Texture2D> texture;

    std::shared_ptr<engine::Material> backgroundMaterial;
    engine::RawImage* trueBackground = nullptr;
    float height = 0.9f;
    TweenCasePtr heightTween;
    TweenCasePtr waveHeightTween;
    TweenCasePtr shortWaveHeightTween;

    static engine::RawImage* TrueBackground() { return instance ? instance->trueBackground : nullptr; }

    void Awake() override;
    void OnDestroy() override;

    static void InitLevelBackground();
    // `newHeight` is the unpainted share of the board, 0..1.
    static void ChangeBackgroundHeight(float newHeight);
    static void SetGradientBackground(const engine::ColorGradient& gradient);
    // Draws `gradient` down the rows of `target`: its start at the top row.
    static void DrawGradient(engine::Texture2D& target, const engine::ColorGradient& gradient);

    void InitLevel();
    void ChangeHeight(float newHeight);

    // Debug commands: the waves at a full, half and empty board.
    void Test1() { ChangeHeight(1.0f); }
    void Test2() { ChangeHeight(0.5f); }
    void Test3() { ChangeHeight(0.0f); }

private:
    void KillTweens();
    // The waves at rest: flat with reduced motion, else their calm heights.
    void Calm();
    engine::Subscriptions accessibility;
};

}  // namespace Zandrel
