#include "store/EnvironmentSkinProduct.h"

#include "framework/tween/Tween.h"
#include "store/StoreController.h"
#include "theme/EnvironmentController.h"

namespace Zandrel::UI {

bool EnvironmentSkinProduct::IsUnlocked() const { return StoreController::IsProductUnlocked(id); }

void EnvironmentSkinProduct::Unlock() {
    // The template name, not the product: the call may outlive the catalogue.
    Tween::NextFrame([name = environmentTemplate] { ApplyEnvironment(name); }, 1, false, TweenType::Frame);
}

void EnvironmentSkinProduct::Apply() const { ApplyEnvironment(environmentTemplate); }

void EnvironmentSkinProduct::ApplyEnvironment(const std::string& templateName) {
    EnvironmentController::SetEnvironment(templateName);
}

}  // namespace Zandrel::UI
