#pragma once
// Base of the UI elements that draw something (Image, RawImage, Text).
// A graphic with RaycastTarget() on takes pointer events inside its
// rectangle and hides what lies under it, even when it is fully
// transparent (a clear Image is the usual invisible touch area).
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
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The element's rectangle, added on first use when missing.
    RectTransform& rectTransform() const;

    void Awake() override { rectTransform(); }

private:
    ColorRGBA color_ = ColorRGBA::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
