#pragma once
// Store products. Minimal form: the ids, types and ball-skin data the board
// needs to apply the selected skin; prices and pictures come with the store.

#include <memory>

class BallData;

namespace Zandrel::UI {

enum class StoreProductType { CharacterSkin = 0, EnvironmentSkin = 1 };

class StoreProduct {
public:
    virtual ~StoreProduct() = default;

    int id = 0;
    StoreProductType type = StoreProductType::CharacterSkin;

    int ID() const { return id; }
    StoreProductType Type() const { return type; }
};

class CharacterSkinProduct : public StoreProduct {
public:
    std::shared_ptr<const BallData> skinData;

    const BallData* SkinData() const { return skinData.get(); }
};

}  // namespace Zandrel::UI
