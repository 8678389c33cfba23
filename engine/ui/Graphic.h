#pragma once
// Base of the UI elements that draw something (Image, RawImage, Text).
// A graphic with RaycastTarget() on takes pointer events inside its
// rectangle and hides what lies under it, even when it is fully
// transparent (a clear Image is the usual invisible touch area).
// The area that takes pointer events may reach past the drawn rectangle, in
// the element's own units: by a padding on each side, and about its middle
// to a least size (a small button with a finger-sized target).
// A graphic may carry a material whose shader draws it in place of the
// plain picture: when the material names a registered UI shader
// (engine/render/UIShader.h), its float properties are the shader's inputs.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/UIRole.h"

namespace engine {

class RectTransform;

struct RaycastPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Graphic : public Component {
public:
    Graphic() { MarkUIElement(kGraphicRole); }

    ColorRGBA Color() const { return color_; }
    void SetColor(ColorRGBA c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        raycastTarget_ = on;
        UIChanges::Note();
    }
    const RaycastPadding& Padding() const { return padding_; }
    void SetPadding(RaycastPadding padding) {
        padding_ = padding;
        UIChanges::Note();
    }
    Vec2 MinHitSize() const { return minHitSize_; }
    void SetMinHitSize(Vec2 size) {
        minHitSize_ = size;
        UIChanges::Note();
    }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The element's rectangle, added on first use when missing.
    RectTransform& rectTransform() const;

    void Awake() override { rectTransform(); }

private:
    ColorRGBA color_ = ColorRGBA::White();
    bool raycastTarget_ = true;
    RaycastPadding padding_;
    Vec2 minHitSize_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
