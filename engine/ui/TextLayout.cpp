/*
 * Turns a string into placed glyph quads in two passes. BreakLines decodes the text and splits it
 * into lines measured at the atlas's bake size; LayoutText then scales those widths, aligns the
 * block and each line in the box, and walks a pen along the glyphs. Both passes have to add up
 * advances and kerning in the same way, or the aligned width would differ from the drawn one.
 */
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

struct Line {
    std::vector<uint32_t> cps;
    float width = 0;  // at the bake size
};

// A code point the atlas lacks adds no advance of its own, but kerning is still looked up for it,
// as in LayoutText.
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
    auto flush = [&] {
        Line* line = &lines.back();
        if (token.empty()) return;
        uint32_t prev = line->cps.empty() ? 0 : line->cps.back();
        if (wrap && tokenHasWord && !line->cps.empty() && line->width + Width(atlas, token, prev) > maxWidth) {
            while (!line->cps.empty() && line->cps.back() == ' ') line->cps.pop_back();
            line->width = Width(atlas, line->cps);
            lines.push_back({});
            // push_back may move the lines in memory, so the pointer has to be taken again.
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
            // A '\n' at the very end leaves an empty last line, which still counts in the block's
            // height.
            lines.push_back({});
            continue;
        }
        // A space after a word closes the token; the spaces from here on lead the next one.
        if (cp == ' ' && tokenHasWord) flush();
        token.push_back(cp);
        if (cp != ' ') tokenHasWord = true;
    }
    flush();
    return lines;
}

}  // namespace

std::vector<GlyphQuad> LayoutText(const GlyphAtlas& atlas, const std::string& text, const TextBox& box,
                                  const TextStyle& style) {
    std::vector<GlyphQuad> quads;
    // Refusing sizes of zero or less also keeps the division by scale below from dividing by zero.
    if (!atlas.Loaded() || text.empty() || style.size <= 0) return quads;
    const float scale = style.size / GlyphAtlas::BAKE_SIZE;
    std::vector<Line> lines = BreakLines(atlas, text, box.width / scale, style.wrap);

    const float lineHeight = atlas.LineHeight() * scale * style.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) +
                              (atlas.Ascent() - atlas.Descent()) * scale;
    const float top = box.y + box.height;
    float firstBaseline = top - atlas.Ascent() * scale;  // top alignment
    // In a box 100 high, a block of 58 moves down by 21. A block taller than the box gives a
    // negative difference and spills equally at top and bottom.
    if (style.vertical == VAlign::Middle) firstBaseline -= (box.height - blockHeight) * 0.5f;
    if (style.vertical == VAlign::Bottom) firstBaseline -= box.height - blockHeight;

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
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
            if (g->x1 > g->x0 && g->y1 > g->y0)
                quads.push_back({pen + g->x0 * scale, baseline - g->y1 * scale, pen + g->x1 * scale,
                                 baseline - g->y0 * scale, g->u0, g->v0, g->u1, g->v1});
            pen += g->advance * scale;
        }
    }
    return quads;
}

}  // namespace engine
