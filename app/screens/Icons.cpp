/*
 * Draws the icons as lists of simple shapes in a unit square, y upwards, and puts them on screen
 * as tinted images. AddIcon asks IconTexture for the picture, which is painted from Shapes and
 * Name on the first request and kept for the rest of the run. A new icon needs a case in both
 * switches and a larger array in IconTexture.
 */
#include "app/screens/Icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/IconShapes.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIBuilder.h"

namespace app::screens {
namespace {

using engine::IconShape;
using engine::Vec2;

constexpr float kDeg = 3.14159265f / 180.0f;

// Degrees run anticlockwise from the right: 0 is the point beside the centre, 90 the one straight
// above it.
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    return centre + Vec2{std::cos(degrees * kDeg), std::sin(degrees * kDeg)} * radius;
}

// An arrowhead at `tip` pointing along `degrees`, `length` long and `width` across its base.
IconShape Arrowhead(Vec2 tip, float degrees, float length, float width) {
    const Vec2 along{std::cos(degrees * kDeg), std::sin(degrees * kDeg)};
    // The heading turned a quarter anticlockwise; half the width goes to either side of the base
    // along it.
    const Vec2 across{-along.y, along.x};
    const Vec2 base = tip - along * length;
    return IconShape::Triangle(tip, base + across * (width / 2), base - across * (width / 2));
}

std::vector<IconShape> Shapes(Icon icon) {
    const Vec2 middle{0.5f, 0.5f};
    switch (icon) {
        case Icon::Replay: {
            // Three quarters of a turn ending at the top right, its head pointing on round, anticlockwise.
            const float start = 100, end = 390;
            // The tip lies 30 degrees past the arc's end, so the head's base covers that end. 390
            // + 30 = 420 is 60 degrees on the circle, and adding 90 gives the tangent there, a
            // heading of 150: up and to the left.
            const float tipAt = end + 30;
            return {IconShape::Arc(middle, 0.29f, 0.12f, start, end),
                    Arrowhead(OnCircle(middle, 0.29f, tipAt), tipAt + 90, 0.24f, 0.32f)};
        }
        case Icon::SkipLevel:
            // The bar spans 0.5 - 0.26 to 0.5 + 0.26, the same 0.24 to 0.76 as the arrowheads: a
            // box's size is given from its middle to its edges.
            return {IconShape::Triangle({0.12f, 0.24f}, {0.12f, 0.76f}, {0.44f, 0.5f}),
                    IconShape::Triangle({0.42f, 0.24f}, {0.42f, 0.76f}, {0.74f, 0.5f}),
                    IconShape::Box({0.81f, 0.5f}, {0.06f, 0.26f}, 0.03f)};
        case Icon::Settings: {
            // Eight teeth, 45 degrees apart, each turned to point outwards. They reach from 0.21
            // to 0.41 of the centre, so they overlap the disc of 0.28 and leave no gap.
            std::vector<IconShape> cog{IconShape::Disc(middle, 0.28f)};
            for (int i = 0; i < 8; ++i)
                cog.push_back(IconShape::Box(OnCircle(middle, 0.31f, i * 45.0f), {0.1f, 0.075f}, 0.025f, i * 45.0f));
            cog.push_back(IconShape::Disc(middle, 0.12f).Cut());
            return cog;
        }
        case Icon::More:
            return {IconShape::Disc({0.5f, 0.22f}, 0.09f), IconShape::Disc({0.5f, 0.5f}, 0.09f),
                    IconShape::Disc({0.5f, 0.78f}, 0.09f)};
        // The body's top is at 0.38 + 0.26 = 0.64, where the handle's half circle is centred, so
        // the two meet.
        case Icon::Store:
            // A shopping bag: wider than tall, a thin handle, a fold along its top.
            return {IconShape::Box({0.5f, 0.38f}, {0.36f, 0.26f}, 0.05f),
                    IconShape::Arc({0.5f, 0.64f}, 0.15f, 0.06f, 0, 180),
                    IconShape::Box({0.5f, 0.56f}, {0.36f, 0.02f}).Cut()};
        case Icon::Close:
            return {IconShape::Stroke({0.24f, 0.24f}, {0.76f, 0.76f}, 0.15f),
                    IconShape::Stroke({0.24f, 0.76f}, {0.76f, 0.24f}, 0.15f)};
        case Icon::Advert:
            return {IconShape::Box(middle, {0.46f, 0.34f}, 0.1f),
                    IconShape::Triangle({0.4f, 0.32f}, {0.4f, 0.68f}, {0.66f, 0.5f}).Cut()};
    }
    // A value without a case gives an empty list of shapes.
    return {};
}

const char* Name(Icon icon) {
    switch (icon) {
        case Icon::Replay: return "icon-replay";
        case Icon::SkipLevel: return "icon-skip-level";
        case Icon::Settings: return "icon-settings";
        case Icon::More: return "icon-more";
        case Icon::Store: return "icon-store";
        case Icon::Close: return "icon-close";
        case Icon::Advert: return "icon-advert";
    }
    return "icon";
}

}  // namespace

std::shared_ptr<engine::Texture2D> IconTexture(Icon icon) {
    // Made once, painted when first drawn (never in a run that draws nothing).
    static std::array<std::shared_ptr<engine::Texture2D>, 7> made;
    // The enum's value is the index, so the array's size must match the number of icons; at()
    // throws beyond it.
    auto& texture = made.at(static_cast<size_t>(icon));
    if (!texture) texture = engine::PaintIcon(Name(icon), Shapes(icon));
    return texture;
}

engine::RawImage* AddIcon(engine::Scene& scene, const std::string& name, engine::SceneObject* parent, Icon icon,
                          engine::ColorRGBA color, engine::Vec2 size, engine::Vec2 position) {
    engine::SceneObject* o = engine::ui::MakeElement(scene, name, parent, engine::ui::anchors::kCenter, position, size);
    auto* image = o->AddComponent<engine::RawImage>();
    image->SetTexture(IconTexture(icon));
    // The tint belongs to this image, so one shared texture can appear in different colours.
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace app::screens
