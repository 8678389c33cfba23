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

// The room text takes at `style.size`, lines broken as LayoutText breaks
// them within `maxWidth`: the widest line (glyphs' ink and advances both
// counted) and the height of the block of lines, in pixels.
struct TextExtent {
    float width = 0, height = 0;
};
TextExtent MeasureText(const GlyphAtlas& atlas, const std::string& text, float maxWidth, const TextStyle& style);

// How a label is drawn in `box`: at `size` when it fits on its lines; else
// on its lines as large as fits, down to `minSize`; else (when `wrap`)
// wrapped at word breaks as large as fits, down to `minSize`. When nothing
// fits, `fits` is false and the text is drawn at `minSize` (wrapped when
// it may be), over its box.
struct TextFit {
    float size = 0;
    bool wrap = false;
    bool fits = true;
};
TextFit FitText(const GlyphAtlas& atlas, const std::string& text, const TextBox& box, float size, float minSize,
                bool wrap);

}  // namespace engine
