/*
 * Starts tweens on material properties and trail colours. The material versions read the start
 * value once, at the call, and pass a lambda that writes the blended value; the trail versions use
 * the shared property types.
 */
#include "framework/tween/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "framework/tween/TweenTargets.h"

namespace Zandrel {
namespace {

using engine::ColorRGBA;

// Passes a null scene object, as a material has none. The action gets start and end along with the
// progress and does the blending itself.
template <class T>
TweenCasePtr StartAction(T start, T end, typename TweenCaseAction<T>::Action action, float time, bool unscaledTime,
                         TweenType tweenType) {
    return detail::StartCase<TweenCaseAction<T>>(nullptr, time, unscaledTime, tweenType, start, end,
                                                 std::move(action));
}

}  // namespace

TweenCasePtr DOFloat(const std::shared_ptr<engine::Material>& target, int propertyID, float value, float time,
                     bool unscaledTime, TweenType tweenType) {
    // A missing material still yields a case, so chained setters stay safe; it just applies nothing.
    if (!target) return StartAction<float>(0.0f, value, {}, time, unscaledTime, tweenType);
    // Going from 2 to 6, a t of 0.25 writes 3.
    return StartAction<float>(
        target->GetFloat(propertyID), value,
        [target, propertyID](float start, float end, float t) {
            target->SetFloat(propertyID, start + (end - start) * t);
        },
        time, unscaledTime, tweenType);
}

TweenCasePtr DOColor(const std::shared_ptr<engine::Material>& target, int colorID, ColorRGBA color, float time,
                     bool unscaledTime, TweenType tweenType) {
    // As in DOFloat, a null material gives a case with an empty action.
    if (!target) return StartAction<ColorRGBA>(ColorRGBA(), color, {}, time, unscaledTime, tweenType);
    return StartAction<ColorRGBA>(
        target->GetColor(colorID), color,
        [target, colorID](ColorRGBA start, ColorRGBA end, float t) {
            // Unclamped, so a t below 0 or above 1 goes past the two colours, as DOFloat's formula
            // does with its numbers.
            target->SetColor(colorID, ColorRGBA::LerpUnclamped(start, end, t));
        },
        time, unscaledTime, tweenType);
}

TweenCasePtr DOColor(engine::TrailRenderer& target, ColorRGBA color, float time, bool unscaledTime,
                     TweenType tweenType) {
    return detail::StartProperty<ColorProperty<engine::TrailRenderer>>(target, color, time, unscaledTime,
                                                                       tweenType);
}

// Tweens a single float through AlphaProperty, where DOColor tweens a whole colour.
TweenCasePtr DOFade(engine::TrailRenderer& target, float alpha, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<AlphaProperty<engine::TrailRenderer>>(target, alpha, time, unscaledTime,
                                                                       tweenType);
}

}  // namespace Zandrel
