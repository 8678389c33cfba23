#pragma once
// The catalogue: every product the store offers, in the order every list
// the store builds keeps, with the two prices and the coins the store's
// rewarded advert grants. Authored data (content/store.json, read by
// StoreCatalogueFile); shared and read-only once loaded.

#include <map>
#include <memory>
#include <vector>

#include "store/StoreProduct.h"

namespace Zandrel::UI {

class StoreDatabase {
public:
    std::vector<std::shared_ptr<StoreProduct>> products;
    int characterSkinPrice = 0;
    int environmentSkinPrice = 0;
    int coinsForAdsAmount = 0;

    const std::vector<std::shared_ptr<StoreProduct>>& Products() const { return products; }
    int CharacterSkinPrice() const { return characterSkinPrice; }
    int EnvironmentSkinPrice() const { return environmentSkinPrice; }
    int CoinsForAdsAmount() const { return coinsForAdsAmount; }

    // Init() of every product, in catalogue order.
    void Init() const;
    int GetProductPrice(StoreProductType type) const;
    // Ids of the default products in catalogue order; an error line when there is none.
    std::vector<int> GetDefaultSkinsIDs() const;
    std::vector<StoreProduct*> GetProductsByPage(StorePageName page, StoreProductType type) const;
    std::vector<StoreProduct*> GetAllProductsByPage(StorePageName page) const;
    // Both pages always present, each list possibly empty.
    std::map<StorePageName, std::vector<StoreProduct*>> GetProductsByPageDictionary(StoreProductType type) const;
    // Per type (indexed by its value): how many pages hold at least one of its products.
    std::vector<int> GetPagesAmountPerProducts() const;
    // A random product that is neither owned nor a placeholder, either type; nullptr when none is left.
    StoreProduct* GetRandomLockedProduct() const;
};

}  // namespace Zandrel::UI
