/*
 * Feeds the current screen size into a static blend of two size ratios.
 */
#include "engine/ui/CanvasScaler.h"


#include "engine/core/PortableMath.h"
#include "engine/core/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                          referenceResolution_, match_);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = math::Log2(screen.x / reference.x);
    const float logHeight = math::Log2(screen.y / reference.y);
    // Width doubled, height halved, match 0.5: logs 1 and -1 blend to 0, giving factor 1.
    return math::Exp2(Mathf::Lerp(logWidth, logHeight, match));
}

}  // namespace engine
