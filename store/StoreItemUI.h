#pragma once
// One cell of a store page: the product's picture on a back panel inside an
// outline. The outline and back show whether the product is selected; the
// outline also carries the random unlock's highlight. A tap on an owned
// product selects it and applies it to the game; on a locked one the store
// says what it is and how it can be won.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace Zandrel::UI {

class StoreProduct;

class StoreItemUI : public engine::Component {
public:
    // Authored.
    engine::ColorRGBA outlineColorNeutral = engine::ColorRGBA::White();
    engine::ColorRGBA outlineColorSelected = engine::ColorRGBA::White();
    engine::ColorRGBA lockedImageColor = engine::ColorRGBA::White();
    engine::ColorRGBA dummyImageColor = engine::ColorRGBA::White();
    engine::ColorRGBA backColorNeutral = engine::ColorRGBA::White();
    engine::ColorRGBA backColorSelected = engine::ColorRGBA::White();
    engine::RawImage* productImage = nullptr;
    engine::Image* outlineImage = nullptr;
    engine::Image* backImage = nullptr;

    // The product shown.
    StoreProduct* ProductRef = nullptr;

    void Init(StoreProduct* product, bool isSelected);
    void UpdateItem(bool isSelected);
    void SetHighlightState(bool active);
    void OnClick();
    // The random unlock's highlight is on this cell.
    bool IsHighlighted() const { return isHighlighted; }

private:
    bool isHighlighted = false;
};

}  // namespace Zandrel::UI
