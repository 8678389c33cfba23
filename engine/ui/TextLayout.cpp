/*
 * Turns a string into positioned glyph quads inside a box. Lines are broken and measured at the
 * atlas's bake size, so a width limit is divided by the scale on the way in and results are
 * multiplied by it on the way out. Measuring and layout share the same line breaking and block
 * height, so a size and wrap choice found by fitting holds when the text is laid out with the same
 * line spacing.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Line {
    std::vector<uint32_t> cps;
    float width = 0;  // at the bake size
};

// `prev` of 0 means no kerning. A character without a glyph advances nothing but still becomes the
// next one's `prev`, as in InkWidth and LayoutText, so the pens agree.
float Advance(const GlyphAtlas& atlas, uint32_t prev, uint32_t cp) {
    const Glyph* g = atlas.Find(cp);
    float a = g ? g->advance : 0;
    return prev ? a + atlas.Kerning(prev, cp) : a;
}

// Width of `cps` drawn after `prev` (0: at the start of a line).
float Width(const GlyphAtlas& atlas, const std::vector<uint32_t>& cps, uint32_t prev = 0) {
    float w = 0;
    for (uint32_t cp : cps) {
        w += Advance(atlas, prev, cp);
        prev = cp;
    }
    return w;
}

// Breaks at '\n' and, when wrapping, before a word that would leave the line
// wider than `maxWidth`; a single word wider than that stays whole. A token
// is a word with the spaces in front of it, so a wrap can drop them.
std::vector<Line> BreakLines(const GlyphAtlas& atlas, const std::string& text, float maxWidth, bool wrap) {
    std::vector<Line> lines(1);
    std::vector<uint32_t> token;
    bool tokenHasWord = false;
    // Moves the pending token onto the last line. With a limit of 100, a line at 80 and a token of
    // 30, the sum of 110 is too wide: spaces at the break are dropped from both sides and the word
    // opens a new line.
    auto flush = [&] {
        Line* line = &lines.back();
        if (token.empty()) return;
        uint32_t prev = line->cps.empty() ? 0 : line->cps.back();
        if (wrap && tokenHasWord && !line->cps.empty() && line->width + Width(atlas, token, prev) > maxWidth) {
            while (!line->cps.empty() && line->cps.back() == ' ') line->cps.pop_back();
            line->width = Width(atlas, line->cps);
            lines.push_back({});
            // Adding a line may have moved the vector's storage, so the old pointer can't be used.
            line = &lines.back();
            while (!token.empty() && token.front() == ' ') token.erase(token.begin());
            prev = 0;
        }
        line->width += Width(atlas, token, prev);
        line->cps.insert(line->cps.end(), token.begin(), token.end());
        token.clear();
        tokenHasWord = false;
    };
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = DecodeUtf8(text, i);
        if (cp == '\r') continue;
        if (cp == '\n') {
            flush();
            // A newline at the end of the text leaves an empty last line, which still counts in
            // the block's height.
            lines.push_back({});
            continue;
        }
        // Later spaces gather in front of the next word. Spaces ending a line form a token without
        // a word, which never causes a wrap.
        if (cp == ' ' && tokenHasWord) flush();
        token.push_back(cp);
        if (cp != ' ') tokenHasWord = true;
    }
    flush();
    return lines;
}

// How far the line's ink and pen reach from its start, at the bake size.
float InkWidth(const GlyphAtlas& atlas, const std::vector<uint32_t>& cps) {
    // Both ends start at 0, so ink can only widen the span: a lone glyph from -2 to 9 with an
    // advance of 10 gives 12.
    float pen = 0, left = 0, right = 0;
    uint32_t prev = 0;
    for (uint32_t cp : cps) {
        if (prev) pen += atlas.Kerning(prev, cp);
        prev = cp;
        const Glyph* g = atlas.Find(cp);
        if (!g) continue;
        if (g->x1 > g->x0) {
            left = std::min(left, pen + g->x0);
            right = std::max(right, pen + g->x1);
        }
        pen += g->advance;
        right = std::max(right, pen);
    }
    return right - left;
}

// Three lines take two line steps plus one ascent-to-descent. `lines` must be at least 1 or the
// unsigned subtraction wraps round; BreakLines always returns one or more.
float BlockHeight(const GlyphAtlas& atlas, size_t lines, float scale, float lineSpacing) {
    return atlas.LineHeight() * scale * lineSpacing * static_cast<float>(lines - 1) +
           (atlas.Ascent() - atlas.Descent()) * scale;
}

}  // namespace

TextExtent MeasureText(const GlyphAtlas& atlas, const std::string& text, float maxWidth, const TextStyle& style) {
    if (!atlas.Loaded() || text.empty() || style.size <= 0) return {};
    const float scale = style.size / GlyphAtlas::BAKE_SIZE;
    const std::vector<Line> lines = BreakLines(atlas, text, maxWidth / scale, style.wrap);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, InkWidth(atlas, line.cps));
    return {widest * scale, BlockHeight(atlas, lines.size(), scale, style.lineSpacing)};
}

TextFit FitText(const GlyphAtlas& atlas, const std::string& text, const TextBox& box, float size, float minSize,
                bool wrap) {
    // A hair of slack for the float sums, well under a pixel.
    constexpr float kSlack = 0.01f;
    auto fitsAt = [&](float s, bool wrapped) {
        TextStyle style;
        style.size = s;
        style.wrap = wrapped;
        const TextExtent e = MeasureText(atlas, text, box.width, style);
        return e.width <= box.width + kSlack && e.height <= box.height + kSlack;
    };
    // Keeps the floor from exceeding the wanted size, so the search below starts with its bounds
    // in order.
    minSize = std::min(minSize, size);
    if (size <= 0 || text.empty() || !atlas.Loaded() || fitsAt(size, false)) return {size, false, true};
    // On its own lines the text grows in proportion to its size.
    TextStyle unit;
    unit.size = size;
    unit.wrap = false;
    const TextExtent e = MeasureText(atlas, text, box.width, unit);
    float shrunk = size;
    // At size 20, text 125 wide in a box of 100 comes down to 16.
    if (e.width > 0) shrunk = std::min(shrunk, size * box.width / e.width);
    if (e.height > 0) shrunk = std::min(shrunk, size * box.height / e.height);
    shrunk *= 0.999f;  // rounding must not leave it a hair too wide
    if (shrunk >= minSize && shrunk > 0 && fitsAt(shrunk, false)) return {shrunk, false, true};
    if (wrap && minSize > 0 && fitsAt(minSize, true)) {
        float lo = minSize, hi = size;
        // `lo` has passed the wrapped test at every step, so it is the one returned. Twelve
        // halvings narrow a gap of 12 units to about 0.003.
        for (int i = 0; i < 12; ++i) {
            const float mid = (lo + hi) / 2;
            (fitsAt(mid, true) ? lo : hi) = mid;
        }
        return {lo, true, true};
    }
    // Nothing fitted: the floor is used, or the shrunk size when there is no floor.
    return {minSize > 0 ? minSize : std::max(shrunk, 0.0f), wrap, false};
}

std::vector<GlyphQuad> LayoutText(const GlyphAtlas& atlas, const std::string& text, const TextBox& box,
                                  const TextStyle& style) {
    std::vector<GlyphQuad> quads;
    if (!atlas.Loaded() || text.empty() || style.size <= 0) return quads;
    const float scale = style.size / GlyphAtlas::BAKE_SIZE;
    std::vector<Line> lines = BreakLines(atlas, text, box.width / scale, style.wrap);

    const float lineHeight = atlas.LineHeight() * scale * style.lineSpacing;
    const float blockHeight = BlockHeight(atlas, lines.size(), scale, style.lineSpacing);
    const float top = box.y + box.height;
    float firstBaseline = top - atlas.Ascent() * scale;  // top alignment
    // A block of 60 in a box of 100 moves down 20; one taller than the box gives a negative share
    // and spills equally above and below.
    if (style.vertical == VAlign::Middle) firstBaseline -= (box.height - blockHeight) * 0.5f;
    if (style.vertical == VAlign::Bottom) firstBaseline -= box.height - blockHeight;

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Alignment goes by pen width, not InkWidth, so overhanging ink does not shift a line.
        float width = line.width * scale;
        float pen = box.x;
        if (style.horizontal == HAlign::Center) pen += (box.width - width) * 0.5f;
        if (style.horizontal == HAlign::Right) pen += box.width - width;
        const float baseline = firstBaseline - lineHeight * static_cast<float>(li);
        uint32_t prev = 0;
        for (uint32_t cp : line.cps) {
            const Glyph* g = atlas.Find(cp);
            if (prev) pen += atlas.Kerning(prev, cp) * scale;
            prev = cp;
            if (!g) continue;
            // Glyphs without area, such as a blank space, get no quad but still move the pen.
            if (g->x1 > g->x0 && g->y1 > g->y0)
                quads.push_back({pen + g->x0 * scale, baseline - g->y1 * scale, pen + g->x1 * scale,
                                 baseline - g->y0 * scale, g->u0, g->v0, g->u1, g->v1});
            pen += g->advance * scale;
        }
    }
    return quads;
}

}  // namespace engine
