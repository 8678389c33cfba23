#pragma once
// Target operations on UI elements: layout rectangles, graphics (images and
// texts), canvas groups.

#include "engine/core/Math.h"
#include "framework/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Zandrel {

// Anchored position to (x, y) of the value; z is ignored.
TweenCasePtr DOAnchoredPosition(engine::RectTransform& target, engine::Vec3 position, float time,
                                bool unscaledTime = false, TweenType tweenType = TweenType::Frame);
// Size (the size delta) to a value, or to its current value times `scale`.
TweenCasePtr DOSize(engine::RectTransform& target, engine::Vec2 size, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Frame);
TweenCasePtr DOSizeScale(engine::RectTransform& target, float scale, float time, bool unscaledTime = false,
                         TweenType tweenType = TweenType::Frame);

// Alpha of an image's or a text's colour; r, g, b are re-read and kept on every pass.
TweenCasePtr DOFade(engine::Graphic& target, float alpha, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Frame);
TweenCasePtr DOColor(engine::Graphic& target, engine::ColorRGBA color, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
TweenCasePtr DOFillAmount(engine::Image& target, float fillAmount, float time, bool unscaledTime = false,
                          TweenType tweenType = TweenType::Frame);
// Rounded to whole sizes as it goes.
TweenCasePtr DOFontSize(engine::Text& target, int fontSize, float time, bool unscaledTime = false,
                        TweenType tweenType = TweenType::Frame);

TweenCasePtr DOFade(engine::CanvasGroup& target, float alpha, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Frame);

}  // namespace Zandrel
