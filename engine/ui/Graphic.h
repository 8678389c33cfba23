#pragma once
// Base of the UI elements that draw something (Image, RawImage, Text).
// A graphic with RaycastTarget() on takes pointer events inside its
// rectangle and hides what lies under it, even when it is fully
// transparent (a clear Image is the usual invisible touch area).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    ColorRGBA Color() const { return color_; }
    void SetColor(ColorRGBA c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The element's rectangle, added on first use when missing.
    RectTransform& rectTransform() const;

    void Awake() override { rectTransform(); }

private:
    ColorRGBA color_ = ColorRGBA::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
