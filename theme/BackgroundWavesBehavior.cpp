/*
 * Animates the water behind the board and paints the gradient above which it is layered. A new
 * level puts the surface back at its start height with calm waves; each change of the unpainted
 * share then tweens the surface to a new height and sets off a swell in both wave amplitudes. The
 * three tween handles are shared state: running tweens are killed before new values are set, or
 * two writers would fight over one material float. Reduced motion keeps the height change but
 * drops the swell.
 */
#include "theme/BackgroundWavesBehavior.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/access/Accessibility.h"
#include "framework/tween/RenderTweens.h"

namespace Zandrel {

const int BackgroundWavesBehavior::HEIGHT_ID = engine::Shader::PropertyToID("_Height");
const int BackgroundWavesBehavior::WAVE_HEIGHT_ID = engine::Shader::PropertyToID("_Wave_Height");
const int BackgroundWavesBehavior::WAVE_LENGTH_ID = engine::Shader::PropertyToID("_Wave_Length");
const int BackgroundWavesBehavior::SHORT_WAVE_HEIGHT_ID = engine::Shader::PropertyToID("_Short_Wave_Height");
const int BackgroundWavesBehavior::SHORT_WAVE_LENGTH_ID = engine::Shader::PropertyToID("_Short_Wave_Length");

namespace {

constexpr float kStartHeight = 0.9f;
constexpr float kEndHeight = 0.2f;
constexpr float kCalmWave = 0.002f, kSwellWave = 0.015f;
constexpr float kCalmShortWave = 0.001f, kSwellShortWave = 0.007f;

// Takes an empty handle or a finished tween without complaint, so callers need not know whether
// anything runs.
void KillRunning(TweenCasePtr& tween) {
    if (tween && !tween->isCompleted) tween->Kill();
}

// A swell to `peak` over 0.5 s that settles back to `calm` over 1.5 s; the
// handle follows whichever half runs.
void Swell(const std::shared_ptr<engine::Material>& material, int id, float peak, float calm, TweenCasePtr& handle) {
    handle = DOFloat(material, id, peak, 0.5f)->SetEasing(Ease::Type::BackOut);
    // This callback runs long after Swell has returned. The material, id and calm value are copied
    // into it, but the handle is held by reference, so it must be a member that outlives the
    // tween, not a local.
    handle->OnComplete([material, id, calm, &handle] {
        handle = DOFloat(material, id, calm, 1.5f)->SetEasing(Ease::Type::SineOut);
    });
}

}  // namespace

void BackgroundWavesBehavior::Awake() {
    InitLevel();
    accessibility.Add(Accessibility::onChanged, [this] {
        // The waves' tweens go first, or a running swell would overwrite the resting values on its
        // next step. The height tween is left to finish.
        KillRunning(waveHeightTween);
        KillRunning(shortWaveHeightTween);
        Calm();
    });
}

// The settle callbacks write into this object: none may run after it.
void BackgroundWavesBehavior::OnDestroy() {
    accessibility.Clear();
    KillTweens();
}

void BackgroundWavesBehavior::InitLevelBackground() {
    if (instance) instance->InitLevel();
}

void BackgroundWavesBehavior::ChangeBackgroundHeight(float newHeight) {
    if (instance) instance->ChangeHeight(newHeight);
}

void BackgroundWavesBehavior::SetGradientBackground(const engine::ColorGradient& gradient) {
    BackgroundWavesBehavior* self = instance;
    if (!self) return;
    if (!self->texture) self->texture = std::make_shared<engine::Texture2D>(1, TEXTURE_HEIGHT);
    DrawGradient(*self->texture, gradient);
    if (self->trueBackground) self->trueBackground->SetTexture(self->texture);
}

void BackgroundWavesBehavior::DrawGradient(engine::Texture2D& target, const engine::ColorGradient& gradient) {
    // Row 0 is the bottom: the gradient's start lands at the top of the screen.
    const float rows = static_cast<float>(target.Height());
    for (int i = 0; i < target.Height(); ++i) {
        // Samples the middle of each row. With 200 rows, row 0 gets 1 - 0.5/200 = 0.9975 and row
        // 199 gets 0.0025.
        const float t = engine::Mathf::Lerp(0.0f, 1.0f, (static_cast<float>(i) + 0.5f) / -rows + 1.0f);
        for (int x = 0; x < target.Width(); ++x) target.SetPixel(x, i, gradient.Evaluate(t));
    }
    target.Apply();
}

void BackgroundWavesBehavior::KillTweens() {
    KillRunning(heightTween);
    KillRunning(waveHeightTween);
    KillRunning(shortWaveHeightTween);
}

void BackgroundWavesBehavior::InitLevel() {
    height = kStartHeight;
    KillTweens();
    if (!backgroundMaterial) return;
    backgroundMaterial->SetFloat(HEIGHT_ID, height);
    Calm();
}

void BackgroundWavesBehavior::Calm() {
    if (!backgroundMaterial) return;
    // With less motion the water lies flat: the waves' own running is motion for its own sake.
    const bool still = Accessibility::ReducedMotion();
    backgroundMaterial->SetFloat(WAVE_HEIGHT_ID, still ? 0.0f : kCalmWave);
    backgroundMaterial->SetFloat(SHORT_WAVE_HEIGHT_ID, still ? 0.0f : kCalmShortWave);
}

void BackgroundWavesBehavior::ChangeHeight(float newHeight) {
    // Maps the share onto 0.2..0.9, clamping first: 1 gives 0.9, 0.5 gives 0.55 and 0 gives 0.2.
    const float target = kEndHeight + (kStartHeight - kEndHeight) * engine::Mathf::Clamp01(newHeight);
    // The height field holds the last target, not the height on screen, so asking for the same
    // target again lets a running tween carry on.
    if (target == height) return;
    KillTweens();
    if (backgroundMaterial && Accessibility::ReducedMotion()) {
        // The water still shows the share left to paint, without overshoot or swell.
        heightTween = DOFloat(backgroundMaterial, HEIGHT_ID, target, 1.0f)->SetEasing(Ease::Type::SineOut);
    } else if (backgroundMaterial) {
        heightTween = DOFloat(backgroundMaterial, HEIGHT_ID, target, 1.0f)->SetEasing(Ease::Type::BackOut);
        Swell(backgroundMaterial, WAVE_HEIGHT_ID, kSwellWave, kCalmWave, waveHeightTween);
        Swell(backgroundMaterial, SHORT_WAVE_HEIGHT_ID, kSwellShortWave, kCalmShortWave, shortWaveHeightTween);
    }
    height = target;
}

}  // namespace Zandrel
