/*
 * Turns the scene's draw list into quads with a source, a shape and a colour, keeping the list's
 * order. Build takes the items one by one through Append, which lets AppendGraphic choose by
 * material first and then by the graphic's type. Images and masks get their outline from the
 * sprite's name, while texts are fitted, laid out and cached per Text between builds. The cache
 * and the set of sprite names already warned about are the only state that outlives a build.
 */
#include "engine/ui/UICommands.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/UIShader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The drawn box and the shape box start out equal. A fill later cuts only the drawn one, so both
// have to be set here.
UIQuad RectQuad(const Rect& r, ColorRGBA color) {
    UIQuad q;
    q.x0 = q.shapeX0 = r.x;
    q.y0 = q.shapeY0 = r.y;
    q.x1 = q.shapeX1 = r.x + r.width;
    q.y1 = q.shapeY1 = r.y + r.height;
    q.color = color;
    return q;
}

ColorRGBA WithAlpha(ColorRGBA c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Turns the quad into a rounded one, measured on its shape box; a plain rectangle is left as it
// is. A circle shrinks both boxes to a centred square on the short side: 100 by 60 becomes 60 by
// 60, starting 20 further right, with radius 30.
void ApplyShape(const SpriteShape& shape, Vec2 scale, UIQuad& q) {
    if (shape.kind == SpriteShape::Kind::Rectangle) return;
    const float w = q.shapeX1 - q.shapeX0, h = q.shapeY1 - q.shapeY0;
    const float shortSide = std::min(w, h);
    q.mode = UIMode::Rounded;
    if (shape.kind == SpriteShape::Kind::Circle) {
        const float cx = (q.shapeX0 + q.shapeX1) / 2, cy = (q.shapeY0 + q.shapeY1) / 2;
        q.x0 = q.shapeX0 = cx - shortSide / 2;
        q.x1 = q.shapeX1 = cx + shortSide / 2;
        q.y0 = q.shapeY0 = cy - shortSide / 2;
        q.y1 = q.shapeY1 = cy + shortSide / 2;
        q.radius = shortSide / 2;
        return;
    }
    // An absolute radius is in units and takes the smaller scale, so it comes out in pixels.
    // Otherwise it is a share of the short side: 0.25 of 60 pixels gives 15.
    q.radius = shape.absolute ? shape.radius * std::min(scale.x, scale.y) : shape.radius * shortSide;
}

// Has to run after ApplyShape, whose circle case sets the drawn box afresh and would undo the cut.
// The shape box stays whole, so the corners of a half-filled bar keep their places instead of
// closing in on the cut edge.
void ApplyFill(const Image& image, UIQuad& q) {
    if (image.Type() != ImageType::Filled) return;
    const float f = image.FillAmount();
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            // At 0.25 a bar 200 pixels wide is drawn 50 wide from its left edge. The texture
            // coordinate is cut by the same share, which relies on the quad still having its
            // default range of 0 to 1.
            q.x1 = q.x0 + (q.x1 - q.x0) * f;
            q.u1 = f;
            break;
        case FillMethod::Vertical:
            q.y1 = q.y0 + (q.y1 - q.y0) * f;
            q.v1 = f;
            break;
        // A radial fill keeps the full box and only passes its share on with the quad.
        case FillMethod::Radial360: q.radial = f; break;
    }
}

HAlign Horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return HAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return HAlign::Right;
        default: return HAlign::Left;
    }
}

VAlign Vertical(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return VAlign::Middle;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return VAlign::Bottom;
        default: return VAlign::Top;
    }
}

}  // namespace

// Sizes go from units to pixels here, and only the wanted size takes the global text scale: 30
// units at a text scale of 1.5 and 2 pixels per unit ask for 90 pixels. A label that shrinks to
// fit is never wrapped.
TextFit FitLabel(const GlyphAtlas& atlas, const Text& text, const Rect& rect, float pixelsPerUnit) {
    // Larger text shrinks, where it must, to the least size of normal text.
    return FitText(atlas, text.GetText(), {rect.x, rect.y, rect.width, rect.height},
                   static_cast<float>(text.FontSize()) * Text::SizeScale() * pixelsPerUnit,
                   text.MinFontSize() * pixelsPerUnit, !text.ShrinkToFit());
}

// Sweeps the text cache around the walk: every entry is unmarked, Layout marks those it uses, and
// the rest are erased. Entries are keyed by the Text's address, which is never followed here, so a
// Text that has since been destroyed does no harm.
std::vector<UICommand> UICommandBuilder::Build(const Scene& scene) {
    for (auto& [text, cached] : textCache_) cached.seen = false;
    std::vector<UICommand> out;
    for (const UIDrawItem& item : UIDrawListOf(scene)) Append(item, out);
    std::erase_if(textCache_, [](const auto& entry) { return !entry.second.seen; });
    return out;
}

void UICommandBuilder::Append(const UIDrawItem& item, std::vector<UICommand>& out) {
    // An item may add no command, one, or one for each glyph, so the canvas flag is set afterwards
    // on everything added from this index on.
    const size_t first = out.size();
    AppendGraphic(item, out);
    const bool behind = item.canvas && item.canvas->IsBehindScene();
    for (size_t i = first; i < out.size(); ++i) out[i].behindScene = behind;
}

void UICommandBuilder::AppendGraphic(const UIDrawItem& item, std::vector<UICommand>& out) {
    const ColorRGBA color = WithAlpha(item.graphic->Color(), item.alpha);
    // Leaving here also skips Layout, so a text that has faded out fully loses its cached quads at
    // the end of the build.
    if (color.a <= 0 || item.rect.width <= 0 || item.rect.height <= 0) return;
    // A material takes precedence over the graphic's type. When its shader name is not registered,
    // the graphic is drawn in its ordinary way below.
    if (const auto& material = item.graphic->GetMaterial()) {
        if (auto shader = UIShader::Find(material->ShaderName())) {
            out.push_back({UICommand::Source::Shader, nullptr, material, RectQuad(item.rect, color), false,
                           std::move(shader)});
            return;
        }
    }

    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
        SpriteShape shape = ParseSprite(image->Sprite());
        // The insertion succeeds only the first time a name is seen, so each unknown sprite is
        // logged once per builder and not every frame.
        if (!shape.known && warnedSprites_.insert(image->Sprite()).second)
            Log::Warning("[Renderer]: unknown sprite \"" + image->Sprite() + "\", drawing a plain rectangle");
        UIQuad q = RectQuad(item.rect, color);
        ApplyShape(shape, item.scale, q);
        ApplyFill(*image, q);
        // A fill amount of 0 leaves an empty box or a radial share of 0, and then no command is
        // added.
        if (q.x1 > q.x0 && q.y1 > q.y0 && q.radial > 0) out.push_back({UICommand::Source::White, nullptr, nullptr, q});
        return;
    }
    if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
        std::shared_ptr<const Texture2D> texture = raw->Texture();
        UIQuad q = RectQuad(item.rect, color);
        if (!raw->Mask().empty()) ApplyShape(ParseSprite(raw->Mask()), item.scale, q);
        // Without a texture the graphic still shows as a plain area in its colour, cut to the
        // mask's shape if it has one.
        out.push_back({texture ? UICommand::Source::Texture : UICommand::Source::White, texture, nullptr, q});
        return;
    }
    if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
        for (const GlyphQuad& g : Layout(*text, item)) {
            UIQuad q;
            q.x0 = q.shapeX0 = g.x0;
            q.y0 = q.shapeY0 = g.y0;
            q.x1 = q.shapeX1 = g.x1;
            q.y1 = q.shapeY1 = g.y1;
            // Atlas rows run top-down: the glyph's bottom edge is its larger v.
            q.u0 = g.u0;
            q.v0 = g.v1;
            q.u1 = g.u1;
            q.v1 = g.v0;
            q.color = color;
            q.mode = UIMode::Glyph;
            out.push_back({UICommand::Source::Glyphs, nullptr, nullptr, q});
        }
    }
}

// Returns a reference into the cache, which stays good while other texts are added, but not after
// Build erases the entry.
const std::vector<GlyphQuad>& UICommandBuilder::Layout(const Text& text, const UIDrawItem& item) {
    const float size = static_cast<float>(text.FontSize()) * Text::SizeScale() * item.scale.y;
    const TextBox box{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    const int alignment = static_cast<int>(text.Alignment());
    CachedText& cached = textCache_[&text];
    cached.seen = true;
    const bool same = cached.text == text.GetText() && cached.size == size && cached.alignment == alignment &&
                      cached.box.x == box.x && cached.box.y == box.y && cached.box.width == box.width &&
                      cached.box.height == box.height;
    // The stored size is the wanted one, before fitting, so unchanged text can skip the fitting as
    // well as the layout. An entry without quads is always laid out again.
    if (!same || cached.quads.empty()) {
        cached.text = text.GetText();
        cached.size = size;
        cached.box = box;
        cached.alignment = alignment;
        const TextFit fit = FitLabel(atlas_, text, item.rect, item.scale.y);
        TextStyle style;
        style.size = fit.size;
        style.wrap = fit.wrap;
        style.horizontal = Horizontal(text.Alignment());
        style.vertical = Vertical(text.Alignment());
        cached.quads = LayoutText(atlas_, cached.text, box, style);
    }
    return cached.quads;
}

}  // namespace engine
