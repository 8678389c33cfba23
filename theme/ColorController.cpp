/*
 * Hands a skin's colours to the board materials and the background image, then passes its gradient
 * to the wave background.
 */
#include "theme/ColorController.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/BallData.h"

const int ColorController::TINT_ID = engine::Shader::PropertyToID("_Tint");

void ColorController::SetColors(const BallData& ballData) {
    // Missing pieces of the scene are skipped so a half-built scene still runs.
    if (auto* m = FloorMaterial()) m->SetColor(TINT_ID, ballData.FloorColor());
    if (auto* m = WallMaterial()) m->SetColor(TINT_ID, ballData.WallColor());
    if (auto* m = TopMaterial()) m->SetColor(TINT_ID, ballData.TopColor());
    if (auto* m = PaintedCellMaterial()) m->SetColor(TINT_ID, ballData.PaintedCellColor());
    if (auto* image = BackgroundImage()) image->SetColor(ballData.BackgroundColor());
    // Runs even when there is no ColorController in the scene, because the gradient belongs to
    // another singleton with its own checks.
    Zandrel::BackgroundWavesBehavior::SetGradientBackground(ballData.BackgroundGradient());
}
