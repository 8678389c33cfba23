/*
 * Gives each UI test its own engine and scene on a 1000 x 2000 screen, with helpers that build
 * canvases and images in one call. The helpers return the new object, which then serves as the
 * parent for the next. Rectangles are given in canvas units from the parent's bottom-left corner.
 */
#pragma once
// A scene with a screen of a chosen size; puts the screen back afterwards.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

class UIFixture : public ::testing::Test {
protected:
    UIFixture() : oldWidth_(Screen::Width()), oldHeight_(Screen::Height()) { Screen::SetSize(1000, 2000); }
    // Runs before engine_ is destroyed, since members go after the destructor's body.
    ~UIFixture() override { Screen::SetSize(oldWidth_, oldHeight_); }

    Scene& scene() { return engine_.GetScene(); }

    SceneObject* MakeCanvas(const char* name, int sortingOrder = 0, float scale = 1) {
        SceneObject* o = scene().CreateObject(name);
        o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        auto* scaler = o->AddComponent<CanvasScaler>();
        // Scale 2 gives a 500 x 1000 reference, so one unit covers two pixels; scale must not be
        // 0.
        scaler->SetReferenceResolution({1000 / scale, 2000 / scale});
        return o;
    }

    // An element anchored and pivoted at the parent's bottom-left.
    SceneObject* MakeElement(const char* name, SceneObject* parent, Rect r) {
        SceneObject* o = scene().CreateObject(name, parent);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition(r.Min());
        // With both anchors at one point, the size delta is the element's full size.
        rt.SetSizeDelta(r.Size());
        return o;
    }

    SceneObject* MakeImage(const char* name, SceneObject* parent, Rect r) {
        SceneObject* o = MakeElement(name, parent, r);
        o->AddComponent<Image>();
        return o;
    }

private:
    Engine engine_;
    int oldWidth_;
    int oldHeight_;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace engine::test
