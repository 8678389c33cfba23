#include "theme/BackgroundWavesBehavior.h"

#include "engine/render/Material.h"

namespace Zandrel {

const int BackgroundWavesBehavior::HEIGHT_ID = engine::Shader::PropertyToID("_Height");
const int BackgroundWavesBehavior::WAVE_HEIGHT_ID = engine::Shader::PropertyToID("_Wave_Height");
const int BackgroundWavesBehavior::SHORT_WAVE_HEIGHT_ID = engine::Shader::PropertyToID("_Short_Wave_Height");

void BackgroundWavesBehavior::Awake() {
    InitLevel();
}

void BackgroundWavesBehavior::InitLevelBackground() {
    if (instance) instance->InitLevel();
}

void BackgroundWavesBehavior::ChangeBackgroundHeight(float newHeight) {
    if (instance) instance->ChangeHeight(newHeight);
}

void BackgroundWavesBehavior::SetGradientBackground(const engine::ColorGradient& /*gradient*/) {}

void BackgroundWavesBehavior::InitLevel() {
    height = 0.9f;
    if (!backgroundMaterial) return;
    backgroundMaterial->SetFloat(HEIGHT_ID, height);
    backgroundMaterial->SetFloat(WAVE_HEIGHT_ID, 0.002f);
    backgroundMaterial->SetFloat(SHORT_WAVE_HEIGHT_ID, 0.001f);
}

void BackgroundWavesBehavior::ChangeHeight(float newHeight) {
    const float target = 0.2f + (0.9f - 0.2f) * engine::Mathf::Clamp01(newHeight);
    if (target == height) return;
    height = target;
    if (backgroundMaterial) backgroundMaterial->SetFloat(HEIGHT_ID, height);
}

}  // namespace Zandrel
