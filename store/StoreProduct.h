#pragma once
// Store products. Minimal form: the ids, types and ball-skin data the board
// needs to apply the selected skin; the catalogue file, pages and pictures
// come with the store.

#include <memory>
#include <vector>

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

class StoreDatabase {
public:
    std::vector<std::shared_ptr<StoreProduct>> products;

    const std::vector<std::shared_ptr<StoreProduct>>& Products() const { return products; }
};

}  // namespace Zandrel::UI
