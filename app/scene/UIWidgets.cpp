/*
 * Fixes the shared canvas builder to the game's reference resolution, and draws a key icon from
 * plain shapes placed in multiples of the ring's height.
 */
#include "app/scene/UIWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app::scene {

engine::SceneObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    return engine::ui::MakeCanvas(scene, name, sortingOrder, kReferenceResolution);
}

std::vector<engine::Image*> AddKeyShape(engine::Scene& scene, engine::SceneObject& bow, engine::ColorRGBA color,
                                        engine::ColorRGBA holeColor) {
    const float b = engine::RectTransform::Of(bow).SizeDelta().y;
    const std::string& name = bow.Name();
    AddImage(*MakeElement(scene, name + "Hole", &bow, anchors::kCenter, {0, 0}, {0.41f * b, 0.41f * b}), holeColor,
             "circle");
    // The hole is left out, so a tint applied to the returned parts leaves it in its own colour.
    std::vector<engine::Image*> parts;
    auto part = [&](const char* what, engine::Vec2 at, engine::Vec2 size) {
        engine::SceneObject* o = MakeElement(scene, name + what, &bow, anchors::kCenter, at * b, size * b);
        parts.push_back(AddImage(*o, color, "rounded:3"));
    };
    // For a ring 46 high the shaft is 59.34 by 13.34, centred 50.14 to the right.
    part("Shaft", {1.09f, 0}, {1.29f, 0.29f});
    part("Tooth1", {1.41f, -0.26f}, {0.24f, 0.41f});
    part("Tooth2", {1.71f, -0.26f}, {0.24f, 0.41f});
    return parts;
}

}  // namespace app::scene
