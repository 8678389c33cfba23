/*
 * Pairs a product type with two authored sets of colours and panel sprites; the store screen
 * compares the type with the one it is showing and tells the tab whether it is the active one.
 */
#pragma once
// One tab of the store screen: the product type it shows, drawn selected
// or neutral.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "store/StoreProduct.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zandrel::UI {

class StoreTab : public engine::Component {
public:
    // Authored.
    StoreProductType type = StoreProductType::CharacterSkin;
    engine::ColorRGBA selectedTextColor = engine::ColorRGBA::White();
    engine::ColorRGBA neutralTextColor = engine::ColorRGBA::White();
    engine::ColorRGBA frontSelectedColor = engine::ColorRGBA::White();
    engine::ColorRGBA frontNeutralColor = engine::ColorRGBA::White();
    engine::ColorRGBA backSelectedColor = engine::ColorRGBA::White();
    engine::ColorRGBA backNeutralColor = engine::ColorRGBA::White();
    std::string selectedPanelSprite;
    std::string neutralPanelSprite;
    engine::Image* backPanelImage = nullptr;
    engine::Image* frontPanelImage = nullptr;
    engine::Text* text = nullptr;

    StoreProductType Type() const { return type; }

    // The store screen calls this on each listed tab after a rebuild, with true just where Type()
    // equals the current product type, so no tab needs to know about the others.
    void SetActiveState(bool active);
    void OnClick();
};

}  // namespace Zandrel::UI
