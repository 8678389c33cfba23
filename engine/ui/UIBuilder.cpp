/*
 * Creates scene objects for UI made in code, sets up the components they need and hands back
 * pointers that callers can adjust further. The builders stack on one another: a fill is an
 * element with stretched anchors, a label is a fill carrying a Text, and a button is an element
 * carrying an image and a Button. Nothing is remembered between calls, but a pill needs its size
 * before its label is made, because the label's margins are worked out from it once.
 */
#include "engine/ui/UIBuilder.h"

#include <algorithm>


#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

SceneObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder, Vec2 referenceResolution) {
    SceneObject* o = scene.CreateObject(name);
    o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(0);
    return o;
}

SceneObject* MakeElement(Scene& scene, const std::string& name, SceneObject* parent, const Anchor& anchor,
                         Vec2 position, Vec2 size) {
    SceneObject* o = scene.CreateObject(name, parent);
    RectTransform& rt = RectTransform::Of(*o);
    rt.SetAnchors(anchor.min, anchor.max);
    rt.SetPivot(anchor.pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

SceneObject* MakeFill(Scene& scene, const std::string& name, SceneObject* parent, float inset) {
    // With stretched anchors the size delta is added to the parent's size, so an inset of 10 gives
    // -20, which the centred pivot shares out as 10 on each side.
    return MakeElement(scene, name, parent, anchors::kStretch, {0, 0}, {-2 * inset, -2 * inset});
}

Image* AddImage(SceneObject& object, ColorRGBA color, const std::string& sprite) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

Text* AddLabel(Scene& scene, const std::string& name, SceneObject* parent, const std::string& text, int fontSize,
               ColorRGBA color, TextAnchor alignment) {
    SceneObject* o = MakeFill(scene, name, parent);
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

Text* AddLabel(Scene& scene, const std::string& name, SceneObject* parent, TextMessage message, int fontSize,
               ColorRGBA color, TextAnchor alignment) {
    Text* label = AddLabel(scene, name, parent, std::string(), fontSize, color, alignment);
    label->SetMessage(std::move(message));
    return label;
}

Text* AddPillLabel(Scene& scene, const std::string& name, SceneObject& pill, TextMessage message, int fontSize,
                   ColorRGBA color, float clearLeft) {
    SceneObject* box = MakeFill(scene, name + "Box", &pill);
    // A pill 80 high gives an end of 20. With clearLeft at 60 the box is 80 narrower than the pill
    // and its centre moves right by 20, which leaves 60 free on the left and 20 on the right.
    const float end = RectTransform::Of(pill).Size().y * 0.25f;
    const float left = std::max(end, clearLeft);
    RectTransform& rect = RectTransform::Of(*box);
    rect.SetSizeDelta({-(left + end), 0});
    rect.SetAnchoredPosition({(left - end) * 0.5f, 0});
    return AddLabel(scene, name, box, std::move(message), fontSize, color);
}

Text* AddPillCaption(Scene& scene, const std::string& name, Button& button, TextMessage message, int fontSize,
                     ColorRGBA color, float clearLeft) {
    return AddPillLabel(scene, name, button.object(), std::move(message), fontSize, color, clearLeft);
}

Button* MakeButton(Scene& scene, const std::string& name, SceneObject* parent, const Anchor& anchor, Vec2 position,
                   Vec2 size, ColorRGBA face, const std::string& sprite) {
    SceneObject* o = MakeElement(scene, name, parent, anchor, position, size);
    Image* image = AddImage(*o, face, sprite);
    // AddImage switches presses off, so a button's face has to switch them on again. The minimum
    // widens only the hit area: a face 100 units high is still drawn at 100, but takes presses 22
    // units beyond its top and bottom.
    image->SetRaycastTarget(true);
    image->SetMinHitSize({kMinTouchUnits, kMinTouchUnits});
    return o->AddComponent<Button>();
}

}  // namespace engine::ui
