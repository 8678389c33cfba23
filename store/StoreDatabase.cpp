/*
 * Answers questions about the catalogue by scanning the products in order, skipping null entries
 * and building a new result for each call. The product lists hold plain pointers, valid only while
 * something keeps the shared products alive. The per-type dictionary and the page counts are both
 * built on the simpler page queries.
 */
#include "store/StoreDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Zandrel::UI {
namespace {

// Compares slots, not raw values: 1 and 2 match, 0 and 1 do not.
bool SameType(StoreProductType a, StoreProductType b) { return IsCharacterSkin(a) == IsCharacterSkin(b); }

}  // namespace

void StoreDatabase::Init() const {
    for (const auto& product : products)
        if (product) product->Init();
}

int StoreDatabase::GetProductPrice(StoreProductType type) const {
    return IsCharacterSkin(type) ? characterSkinPrice : environmentSkinPrice;
}

std::vector<int> StoreDatabase::GetDefaultSkinsIDs() const {
    std::vector<int> ids;
    for (const auto& product : products)
        if (product && product->isDefault) ids.push_back(product->id);
    if (ids.empty())
        engine::Log::Error(
            "[Store Module] No default skins was found. You probably need to add at least one. Default skins will be "
            "unlocked and selected on the first launch.");
    return ids;
}

std::vector<StoreProduct*> StoreDatabase::GetProductsByPage(StorePageName page, StoreProductType type) const {
    std::vector<StoreProduct*> list;
    for (const auto& product : products)
        if (product && product->page == page && SameType(product->type, type)) list.push_back(product.get());
    return list;
}

std::vector<StoreProduct*> StoreDatabase::GetAllProductsByPage(StorePageName page) const {
    std::vector<StoreProduct*> list;
    for (const auto& product : products)
        if (product && product->page == page) list.push_back(product.get());
    return list;
}

std::map<StorePageName, std::vector<StoreProduct*>> StoreDatabase::GetProductsByPageDictionary(
    StoreProductType type) const {
    std::map<StorePageName, std::vector<StoreProduct*>> byPage;
    for (StorePageName page : kStorePageNames) byPage[page] = GetProductsByPage(page, type);
    return byPage;
}

std::vector<int> StoreDatabase::GetPagesAmountPerProducts() const {
    // Indexed by the enum's value, so the values must stay 0, 1 and so on without gaps.
    std::vector<int> counts(std::size(kStoreProductTypes), 0);
    for (StorePageName page : kStorePageNames) {
        const std::vector<StoreProduct*> onPage = GetAllProductsByPage(page);
        for (StoreProductType type : kStoreProductTypes) {
            for (const StoreProduct* product : onPage) {
                if (SameType(product->type, type)) {
                    ++counts[static_cast<size_t>(type)];
                    // One match is enough for a page. With three character skins and one
                    // environment skin on Page1, and one environment skin on Page2, the result is
                    // {1, 2}.
                    break;
                }
            }
        }
    }
    return counts;
}

StoreProduct* StoreDatabase::GetRandomLockedProduct() const {
    std::vector<StoreProduct*> locked;
    // StoreProduct's own IsUnlocked answers false, so a placeholder that keeps it would pass as
    // locked without the IsDummy test.
    for (const auto& product : products)
        if (product && !product->IsDummy() && !product->IsUnlocked()) locked.push_back(product.get());
    if (locked.empty()) return nullptr;
    return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

}  // namespace Zandrel::UI
