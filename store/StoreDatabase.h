#pragma once
// The catalogue: every product the store offers. Minimal form: filled in code
// by the scene; the catalogue file comes with the store.

#include <memory>
#include <vector>

#include "store/StoreProduct.h"

namespace Zandrel::UI {

class StoreDatabase {
public:
    std::vector<std::shared_ptr<StoreProduct>> products;

    const std::vector<std::shared_ptr<StoreProduct>>& Products() const { return products; }
};

}  // namespace Zandrel::UI
