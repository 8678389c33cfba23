#pragma once
// Lays text out in a rectangle: word wrap, explicit line breaks, nine
// alignments. Pure geometry over the atlas; the renderer draws the quads.

#include <string>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextBox {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left corner, y up
};

struct TextStyle {
    float size = 14;  // em size in pixels
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
};

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y up: (x0, y0) bottom-left
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 belongs to the top edge
};

std::vector<GlyphQuad> LayoutText(const GlyphAtlas& atlas, const std::string& text, const TextBox& box,
                                  const TextStyle& style);

}  // namespace engine
