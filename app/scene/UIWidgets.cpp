#include "app/scene/UIWidgets.h"

namespace app::scene {

engine::SceneObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    return engine::ui::MakeCanvas(scene, name, sortingOrder, kReferenceResolution);
}

}  // namespace app::scene
