#pragma once
// A product of the store catalogue: an id, the tab (type) and page that show
// it, two pictures and free name/value pairs. Products are authored data,
// shared and read-only once the catalogue is loaded; the kinds decide what
// owning and applying one means (CharacterSkinProduct, EnvironmentSkinProduct,
// CommingSoonProduct).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace Zandrel::UI {

// Any value other than 0 counts as EnvironmentSkin wherever a type picks a slot or a price.
enum class StoreProductType { CharacterSkin = 0, EnvironmentSkin = 1 };
enum class StorePageName { Page1 = 0, Page2 = 1 };
// Dummy: a placeholder that can never be owned or drawn at random.
enum class BehaviourType { Default = 0, Dummy = 1 };

inline constexpr StoreProductType kStoreProductTypes[] = {StoreProductType::CharacterSkin,
                                                          StoreProductType::EnvironmentSkin};
inline constexpr StorePageName kStorePageNames[] = {StorePageName::Page1, StorePageName::Page2};

inline bool IsCharacterSkin(StoreProductType type) { return static_cast<int>(type) == 0; }

// A picture of a product; the store draws it with a raw image.
using ProductPicture = std::shared_ptr<engine::Texture2D>;

class SpecialField {
public:
    SpecialField(std::string fieldName, std::string fieldValue)
        : name(std::move(fieldName)), value(std::move(fieldValue)) {}

    std::string name;
    std::string value;
};

class StoreProduct {
public:
    StoreProduct() = default;
    StoreProduct(const StoreProduct&) = delete;
    StoreProduct& operator=(const StoreProduct&) = delete;
    virtual ~StoreProduct() = default;

    // Unique across the catalogue, both types together; lookups take the first match.
    int id = 0;
    std::string productName;
    // The key of the name a player reads (content/strings); none: productName as it is.
    std::string displayName;
    ProductPicture unlockedIcon;  // owned, and the store's preview of the selected product
    ProductPicture lockedIcon;    // not owned
    StorePageName page = StorePageName::Page1;
    StoreProductType type = StoreProductType::CharacterSkin;
    Zandrel::UI::BehaviourType behaviourType = Zandrel::UI::BehaviourType::Default;
    bool isDefault = false;  // owned and selected on the first launch
    std::vector<SpecialField> specialFields;

    const std::string& Name() const { return productName; }
    const ProductPicture& UnlockedIcon() const { return unlockedIcon; }
    const ProductPicture& LockedIcon() const { return lockedIcon; }
    StorePageName Page() const { return page; }
    bool IsDefault() const { return isDefault; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    StoreProductType Type() const { return type; }
    void SetType(StoreProductType value) { type = value; }
    Zandrel::UI::BehaviourType GetBehaviourType() const { return behaviourType; }
    void SetBehaviourType(Zandrel::UI::BehaviourType value) { behaviourType = value; }
    bool IsDummy() const { return behaviourType == Zandrel::UI::BehaviourType::Dummy; }

    virtual void Init() {}
    // Nothing in the game asks it.
    virtual bool IsAvailable() const { return true; }
    virtual bool IsUnlocked() const { return false; }
    virtual bool CanBeUnlocked() const { return false; }
    // Applies the product to the game.
    virtual void Unlock() {}

    // Replaces the first field of that name, else appends one.
    void SetSpecialFieldValue(std::string_view fieldName, std::string value);
    // The first field of that name when its value is not empty, else `defaultValue`.
    std::string GetSpecialFieldValue(std::string_view fieldName, std::string_view defaultValue) const;
};

}  // namespace Zandrel::UI
