#pragma once
// An environment skin for sale: the scenery template it puts around the
// board. Buying one applies it on the next frame; selecting or winning one
// applies it at once.

#include <string>

#include "store/StoreProduct.h"

namespace Zandrel::UI {

class EnvironmentSkinProduct : public StoreProduct {
public:
    EnvironmentSkinProduct() {
        type = StoreProductType::EnvironmentSkin;
        behaviourType = Zandrel::UI::BehaviourType::Default;
    }

    std::shared_ptr<engine::Texture2D> blockTexture;  // authored; no operation reads it
    bool rotateOnCreate = false;                      // authored; no operation reads it
    std::string environmentTemplate;                  // the object template of the scenery

    const std::string& EnvironmentTemplate() const { return environmentTemplate; }

    bool IsUnlocked() const override;
    bool CanBeUnlocked() const override { return true; }
    // Applies the scenery one frame later.
    void Unlock() override;
    // The scenery around the board now.
    void Apply() const;

private:
    static void ApplyEnvironment(const std::string& templateName);
};

}  // namespace Zandrel::UI
