/*
 * Hands a ball skin's colours to the shared materials and the background, and keeps the
 * colour-blind checks on the painted cells in step with the accessibility setting. The two are
 * independent: colours go into the tint, checks into the main texture, so a skin change leaves the
 * checks in place.
 */
#include "theme/ColorController.h"

#include "engine/render/Material.h"
#include "engine/render/SurfacePattern.h"
#include "engine/render/Texture2D.h"
#include "framework/access/Accessibility.h"
#include "engine/ui/Image.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/BallData.h"

const int ColorController::TINT_ID = engine::Shader::PropertyToID("_Tint");

namespace {

// Checks of the painted colour and of it at 45 % lightness, four by two to a cell.
std::shared_ptr<engine::Texture2D> ColourBlindChecks() {
    // Built on the first call and shared from then on, so switching the mode back and forth makes
    // no new textures.
    static const std::shared_ptr<engine::Texture2D> checks = engine::MakePatternTexture(
        {engine::PatternKind::Checks, {engine::ColorRGBA::White(), {0.45f, 0.45f, 0.45f, 1}}, 4});
    return checks;
}

}  // namespace

void ColorController::Awake() {
    subscriptions.Add(Zandrel::Accessibility::onChanged, [this] { ApplyColourBlindPattern(); });
    // The subscription reports only later changes, so the present setting is applied once by hand.
    ApplyColourBlindPattern();
}

void ColorController::ApplyColourBlindPattern() {
    if (!paintedCellMaterial) return;
    paintedCellMaterial->SetMainTexture(Zandrel::Accessibility::ColourBlind() ? ColourBlindChecks() : nullptr);
}

void ColorController::SetColors(const BallData& ballData) {
    // Missing pieces of the scene are skipped so a half-built scene still runs.
    if (auto* m = FloorMaterial()) m->SetColor(TINT_ID, ballData.FloorColor());
    if (auto* m = WallMaterial()) m->SetColor(TINT_ID, ballData.WallColor());
    if (auto* m = TopMaterial()) m->SetColor(TINT_ID, ballData.TopColor());
    if (auto* m = PaintedCellMaterial()) m->SetColor(TINT_ID, ballData.PaintedCellColor());
    if (auto* image = BackgroundImage()) image->SetColor(ballData.BackgroundColor());
    Zandrel::BackgroundWavesBehavior::SetGradientBackground(ballData.BackgroundGradient());
}
