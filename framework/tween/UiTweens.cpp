/*
 * Each operation picks a small property struct and hands it, with the target and end value, to
 * StartProperty, which builds a property case, ties it to the target's scene object and registers
 * it. The case reads its start value through Get as it is built, so a tween begins from what the
 * element holds at the call. Later passes write eased values through Set, and completion writes
 * the exact end value.
 */
#include "framework/tween/UiTweens.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenTargets.h"

namespace Zandrel {
namespace {

using engine::ColorRGBA;
using engine::Vec2;
using engine::Vec3;

// Works in Vec3 with z held at 0, because the operation takes a Vec3 while the rectangle stores
// only x and y.
struct AnchoredPosition {
    static Vec3 Get(engine::RectTransform& r) {
        Vec2 p = r.AnchoredPosition();
        return {p.x, p.y, 0};
    }
    static void Set(engine::RectTransform& r, Vec3 v) { r.SetAnchoredPosition({v.x, v.y}); }
};
struct SizeDelta {
    static Vec2 Get(engine::RectTransform& r) { return r.SizeDelta(); }
    static void Set(engine::RectTransform& r, Vec2 v) { r.SetSizeDelta(v); }
};
struct FillAmount {
    static float Get(engine::Image& i) { return i.FillAmount(); }
    static void Set(engine::Image& i, float f) { i.SetFillAmount(f); }
};
struct FontSize {
    static float Get(engine::Text& t) { return static_cast<float>(t.FontSize()); }
    // Only the written size is rounded; the case interpolates its own floats, so rounding never
    // accumulates. Going from 20 to 24, an eased 0.6 gives 22.4 and shows 22.
    static void Set(engine::Text& t, float s) { t.SetFontSize(static_cast<int>(std::lround(s))); }
};
struct GroupAlpha {
    static float Get(engine::CanvasGroup& g) { return g.Alpha(); }
    static void Set(engine::CanvasGroup& g, float a) { g.SetAlpha(a); }
};

}  // namespace

TweenCasePtr DOAnchoredPosition(engine::RectTransform& target, Vec3 position, float time, bool unscaledTime,
                                TweenType tweenType) {
    return detail::StartProperty<AnchoredPosition>(target, Vec3(position.x, position.y, 0), time,
                                                   unscaledTime, tweenType);
}
TweenCasePtr DOSize(engine::RectTransform& target, Vec2 size, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<SizeDelta>(target, size, time, unscaledTime, tweenType);
}
TweenCasePtr DOSizeScale(engine::RectTransform& target, float scale, float time, bool unscaledTime,
                         TweenType tweenType) {
    // The end size is fixed here from the size at the call: 100 by 50 with scale 1.5 ends at 150
    // by 75, even if something else resizes the element meanwhile.
    return detail::StartProperty<SizeDelta>(target, target.SizeDelta() * scale, time, unscaledTime,
                                            tweenType);
}

TweenCasePtr DOFade(engine::Graphic& target, float alpha, float time, bool unscaledTime, TweenType tweenType) {
    // Unlike a colour tween, this one can run beside other code that changes r, g or b, since only
    // alpha is overwritten.
    return detail::StartProperty<AlphaProperty<engine::Graphic>>(target, alpha, time, unscaledTime,
                                                                 tweenType);
}
TweenCasePtr DOColor(engine::Graphic& target, ColorRGBA color, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<ColorProperty<engine::Graphic>>(target, color, time, unscaledTime,
                                                                 tweenType);
}
TweenCasePtr DOFillAmount(engine::Image& target, float fillAmount, float time, bool unscaledTime,
                          TweenType tweenType) {
    return detail::StartProperty<FillAmount>(target, fillAmount, time, unscaledTime, tweenType);
}
TweenCasePtr DOFontSize(engine::Text& target, int fontSize, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<FontSize>(target, static_cast<float>(fontSize), time, unscaledTime,
                                           tweenType);
}

TweenCasePtr DOFade(engine::CanvasGroup& target, float alpha, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<GroupAlpha>(target, alpha, time, unscaledTime, tweenType);
}

}  // namespace Zandrel
