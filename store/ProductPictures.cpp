/*
 * Supplies the textures that store cells show, some read from PNG files and some painted in code.
 * The loader returned here is a closure over a directory and a cache, and reports failure by a
 * null picture and an error text. The two painted pictures are created at once with size and name,
 * but their pixels are filled by a callback later. The locked form depends on its unlocked picture
 * until then, while the question mark depends on nothing.
 */
#include "store/ProductPictures.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/render/IconShapes.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

namespace Zandrel::UI {

PictureLoader PngPictureLoader(const std::string& contentDir) {
    // Held by shared_ptr because copying a std::function copies its captures: copies of one loader
    // then share one cache.
    auto cache = std::make_shared<std::map<std::string, ProductPicture>>();
    return [contentDir, cache](const std::string& relativePath, std::string& error) -> ProductPicture {
        if (auto it = cache->find(relativePath); it != cache->end()) return it->second;
        ProductPicture picture = engine::LoadPngTexture(contentDir + "/" + relativePath, error);
        // Failures are not remembered, so a later call for the same path tries the file again and
        // can report its error again.
        if (picture) (*cache)[relativePath] = picture;
        return picture;
    };
}

// `unlocked` must not be null, as its size is read at once. The callback holds its own shared_ptr,
// so the source lives until painting.
ProductPicture LockedPictureOf(const ProductPicture& unlocked) {
    // Painted when first drawn, from the unlocked picture as it is then.
    auto locked = engine::Texture2D::Painted(unlocked->Width(), unlocked->Height(), [unlocked](engine::Texture2D& t) {
        for (int y = 0; y < unlocked->Height(); ++y) {
            for (int x = 0; x < unlocked->Width(); ++x) {
                const engine::ColorRGBA c = unlocked->GetPixel(x, y);
                // Grey, dark and flat: the shape reads, the colours wait for the purchase.
                const float shade = 0.16f + 0.22f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
                // White gives a shade of 0.38 and black 0.16, so the result stays dark; the
                // factors lean it towards blue. Alpha is copied, which keeps the outline.
                t.SetPixel(x, y, {shade, shade * 1.04f, shade * 1.15f, c.a});
            }
        }
    });
    locked->SetName(unlocked->Name() + " (locked)");
    return locked;
}

ProductPicture MysteryPicture() {
    // Painted when first drawn: most runs never open the store. A question
    // mark of smooth strokes on a disc, edges blended over a pixel.
    static const ProductPicture picture = [] {
        using engine::IconShape;
        constexpr int size = 128;
        auto t = engine::Texture2D::Painted(size, size, [](engine::Texture2D& t) {
            const std::vector<IconShape> disc{IconShape::Disc({0.5f, 0.5f}, 0.46f)};
            const engine::Vec2 hook{0.5f, 0.62f};
            const std::vector<IconShape> mark{
                IconShape::Arc(hook, 0.14f, 0.085f, -80, 180),
                IconShape::Stroke({0.524f, 0.482f}, {0.5f, 0.40f}, 0.085f),
                IconShape::Disc({0.5f, 0.27f}, 0.052f)};
            const engine::ColorRGBA paper{0.9f, 0.91f, 0.94f, 1}, ink{0.45f, 0.48f, 0.56f, 1};
            const float pixel = 1.0f / size;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Samples the pixel's centre: column 0 of 128 is at about 0.0039.
                    const engine::Vec2 p{(x + 0.5f) * pixel, (y + 0.5f) * pixel};
                    const float onDisc = engine::IconCoverage(disc, p, pixel);
                    const float onMark = engine::IconCoverage(mark, p, pixel);
                    auto mix = [onMark](float a, float b) { return a * (1 - onMark) + b * onMark; };
                    // Alpha comes from the disc alone; the mark only moves the colour from paper
                    // to ink.
                    t.SetPixel(x, y, {mix(paper.r, ink.r), mix(paper.g, ink.g), mix(paper.b, ink.b), onDisc});
                }
            }
        });
        t->SetName("mystery");
        return t;
    }();
    return picture;
}

}  // namespace Zandrel::UI
