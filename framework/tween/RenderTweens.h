#pragma once
// Target operations on render data: material properties and trails.

#include <memory>

#include "engine/core/Math.h"
#include "framework/tween/Tween.h"

namespace engine {
class Material;
class TrailRenderer;
}  // namespace engine

namespace Zandrel {

// The float property `propertyID`, as start + (end - start) * t. A material has
// no scene object: the case keeps the material alive and always runs.
TweenCasePtr DOFloat(const std::shared_ptr<engine::Material>& target, int propertyID, float value, float time,
                     bool unscaledTime = false, TweenType tweenType = TweenType::Frame);
TweenCasePtr DOColor(const std::shared_ptr<engine::Material>& target, int colorID, engine::ColorRGBA color,
                     float time, bool unscaledTime = false, TweenType tweenType = TweenType::Frame);

TweenCasePtr DOColor(engine::TrailRenderer& target, engine::ColorRGBA color, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
// Alpha of the trail's colour; r, g, b are re-read and kept on every pass.
TweenCasePtr DOFade(engine::TrailRenderer& target, float alpha, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Frame);

}  // namespace Zandrel
