#pragma once
// One UI quad as the renderer draws it: positions in pixels with y up, the
// texture's corner coordinates, the colour and the procedural shape.

#include "engine/core/Math.h"

namespace engine {

enum class UIMode { Textured = 0, Glyph = 1, Rounded = 2 };

struct UIQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, bottom-left and top-right
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // (u0, v0) at the bottom-left corner
    ColorRGBA color = ColorRGBA::White();
    UIMode mode = UIMode::Textured;
    // The whole shape's box, which a partial fill may cut into; rounded
    // corners and the radial fill are measured in it.
    float shapeX0 = 0, shapeY0 = 0, shapeX1 = 0, shapeY1 = 0;
    float radius = 0;
    float radial = 1;  // share shown, clockwise from the top
};

}  // namespace engine
