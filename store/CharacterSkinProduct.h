#pragma once
// A ball skin for sale: owning it is being in the save record, applying it
// changes the ball and the palette at once.

#include <memory>

#include "store/StoreProduct.h"

class BallData;

namespace Zandrel::UI {

class CharacterSkinProduct : public StoreProduct {
public:
    CharacterSkinProduct() {
        type = StoreProductType::CharacterSkin;
        behaviourType = Zandrel::UI::BehaviourType::Default;
    }

    std::shared_ptr<const BallData> skinData;

    const BallData* SkinData() const { return skinData.get(); }

    bool IsUnlocked() const override;
    bool CanBeUnlocked() const override { return true; }
    void Unlock() override;
    // The skin on the board now.
    void Apply() const;
};

}  // namespace Zandrel::UI
