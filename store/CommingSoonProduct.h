#pragma once
// A placeholder cell for a product still to come: never owned, never
// bought, never drawn at random.

#include "store/StoreProduct.h"

namespace Zandrel::UI {

class CommingSoonProduct : public StoreProduct {
public:
    CommingSoonProduct() { behaviourType = Zandrel::UI::BehaviourType::Dummy; }

    bool IsUnlocked() const override { return false; }
    bool CanBeUnlocked() const override { return false; }
    void Unlock() override {}
};

}  // namespace Zandrel::UI
