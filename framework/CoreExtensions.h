#pragma once
// Small value helpers used next to tweens.

#include "engine/core/Math.h"

namespace Zandrel::CoreExtensions {

inline engine::ColorRGBA SetAlpha(engine::ColorRGBA color, float a) {
    color.a = a;
    return color;
}
inline engine::Vec3 SetX(engine::Vec3 v, float x) {
    v.x = x;
    return v;
}
inline engine::Vec3 SetY(engine::Vec3 v, float y) {
    v.y = y;
    return v;
}

}  // namespace Zandrel::CoreExtensions
