#include "app/scene/UIWidgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app::scene {

engine::SceneObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::SceneObject* o = scene.CreateObject(name);
    o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = o->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0);
    return o;
}

engine::SceneObject* MakeElement(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                 const Anchor& anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* o = scene.CreateObject(name, parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*o);
    rt.SetAnchors(anchor.min, anchor.max);
    rt.SetPivot(anchor.pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

engine::SceneObject* MakeFill(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                              float inset) {
    return MakeElement(scene, name, parent, anchors::kStretch, {0, 0}, {-2 * inset, -2 * inset});
}

engine::Image* AddImage(engine::SceneObject& object, engine::ColorRGBA color, const std::string& sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* AddLabel(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                       const std::string& text, int fontSize, engine::ColorRGBA color,
                       engine::TextAnchor alignment) {
    engine::SceneObject* o = MakeFill(scene, name, parent);
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                           const Anchor& anchor, engine::Vec2 position, engine::Vec2 size, engine::ColorRGBA face,
                           const std::string& sprite) {
    engine::SceneObject* o = MakeElement(scene, name, parent, anchor, position, size);
    AddImage(*o, face, sprite)->SetRaycastTarget(true);
    return o->AddComponent<engine::Button>();
}

}  // namespace app::scene
