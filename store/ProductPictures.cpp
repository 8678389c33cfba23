#include "store/ProductPictures.h"

#include <map>
#include <memory>

#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

namespace Zandrel::UI {

PictureLoader PngPictureLoader(const std::string& contentDir) {
    auto cache = std::make_shared<std::map<std::string, ProductPicture>>();
    return [contentDir, cache](const std::string& relativePath, std::string& error) -> ProductPicture {
        if (auto it = cache->find(relativePath); it != cache->end()) return it->second;
        ProductPicture picture = engine::LoadPngTexture(contentDir + "/" + relativePath, error);
        if (picture) (*cache)[relativePath] = picture;
        return picture;
    };
}

ProductPicture LockedPictureOf(const ProductPicture& unlocked) {
    // Painted when first drawn, from the unlocked picture as it is then.
    auto locked = engine::Texture2D::Painted(unlocked->Width(), unlocked->Height(), [unlocked](engine::Texture2D& t) {
        for (int y = 0; y < unlocked->Height(); ++y) {
            for (int x = 0; x < unlocked->Width(); ++x) {
                const engine::ColorRGBA c = unlocked->GetPixel(x, y);
                // Grey, dark and flat: the shape reads, the colours wait for the purchase.
                const float shade = 0.16f + 0.22f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
                t.SetPixel(x, y, {shade, shade * 1.04f, shade * 1.15f, c.a});
            }
        }
    });
    locked->SetName(unlocked->Name() + " (locked)");
    return locked;
}

namespace {

// A 5 x 7 question mark, top row first, scaled into the middle of a disc.
const char* const kMark[] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
constexpr int kSize = 96;
constexpr int kCell = 8;
constexpr int kLeft = (kSize - 5 * kCell) / 2;
constexpr int kTop = (kSize - 7 * kCell) / 2;

}  // namespace

ProductPicture MysteryPicture() {
    // Painted when first drawn: most runs never open the store.
    static const ProductPicture picture = [] {
        auto t = engine::Texture2D::Painted(kSize, kSize, [](engine::Texture2D& t) {
            const float r = kSize * 0.46f;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
                    if (dx * dx + dy * dy > r * r) continue;
                    const int row = (kSize - 1 - y - kTop) / kCell, column = (x - kLeft) / kCell;
                    const bool mark = x >= kLeft && y <= kSize - 1 - kTop && row >= 0 && row < 7 && column >= 0 &&
                                      column < 5 && kMark[row][column] == '#';
                    t.SetPixel(x, y, mark ? engine::ColorRGBA{0.45f, 0.48f, 0.56f, 1} : engine::ColorRGBA{0.9f, 0.91f, 0.94f, 1});
                }
            }
        });
        t->SetName("mystery");
        return t;
    }();
    return picture;
}

}  // namespace Zandrel::UI
