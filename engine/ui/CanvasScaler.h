#pragma once
// Scales a canvas with the screen size: canvas units are 1 / ScaleFactor()
// pixels, so a layout made for the reference resolution fits other screens.
// The factor blends the width ratio and the height ratio in log space:
// 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).

#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    CanvasScaler() { MarkUIElement(); }

    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r) {
        referenceResolution_ = r;
        UIChanges::Note();
    }
    // 0 matches the width, 1 the height; clamped to 0..1 when used.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) {
        match_ = m;
        UIChanges::Note();
    }

    // For the current engine::Screen.
    float ScaleFactor() const;
    // 1 when any size is not positive.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

private:
    Vec2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace engine
