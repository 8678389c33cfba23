/*
 * Checks how anchors, pivot, size delta, position and scale combine into a rectangle on screen,
 * using a 1000 x 2000 screen and values worked out by hand. Sizes and positions are set in canvas
 * units and ScreenRect answers in pixels, so the canvas scale enters each expected rectangle. The
 * last test calls the scale formula directly and needs no scene.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using engine::test::ExpectRect;

namespace {

class RectTransformTest : public engine::test::UIFixture {};

TEST_F(RectTransformTest, AnchorsPivotSizeAndScaleGiveTheScreenRectangle) {
    // Screen 1000 x 2000 at canvas scale 2: the canvas is 500 x 1000 units.
    SceneObject* canvas = MakeCanvas("canvas", 0, 2);
    ExpectRect(RectTransform::Of(*canvas).ScreenRect(), {0, 0, 1000, 2000});
    EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vec2(500, 1000));

    // A bar stretched along the bottom, 50 units in from each side.
    SceneObject* bar = scene().CreateObject("bar", canvas);
    RectTransform& b = RectTransform::Of(*bar);
    b.SetAnchors({0, 0}, {1, 0});
    b.SetPivot({0.5f, 0});
    b.SetSizeDelta({-100, 80});
    b.SetAnchoredPosition({0, 20});
    // The width is the 500 unit anchor span minus 100, so 400 units from 50 to 450. At scale 2
    // that is 800 pixels starting at 100, while 20 units up and 80 high become 40 and 160.
    ExpectRect(b.ScreenRect(), {100, 40, 800, 160});
    EXPECT_EQ(b.Size(), Vec2(400, 80));

    // Centred in the bar, pivot at its top-right, scaled 2 about the pivot.
    SceneObject* badge = scene().CreateObject("badge", bar);
    RectTransform& g = RectTransform::Of(*badge);
    g.SetPivot({1, 1});
    g.SetSizeDelta({50, 20});
    g.SetAnchoredPosition({10, -5});
    badge->transform().SetLocalScale({2, 2, 1});
    // The bar's centre is at 500,120 in pixels. The offset of 10,-5 counts double and puts the
    // pivot at 520,110. The size is multiplied by 2 for the canvas and 2 for the badge, giving 200
    // x 80, and it extends left and down from the top-right pivot to 320,30.
    ExpectRect(g.ScreenRect(), {320, 30, 200, 80});
    EXPECT_EQ(g.ScreenScale(), Vec2(4, 4));
}

TEST_F(RectTransformTest, AnchoredPositionIsTheLocalPositionAndPlaceInParentKeepsAnchors) {
    SceneObject* canvas = MakeCanvas("canvas");
    SceneObject* panel = scene().CreateObject("panel", canvas);
    RectTransform& p = RectTransform::Of(*panel);
    p.SetAnchoredPosition({30, 40});
    EXPECT_EQ(panel->transform().LocalPosition(), Vec3(30, 40, 0));
    // The link works in both directions; the depth of 3 has no part in the anchored position.
    panel->transform().SetLocalPosition({-5, 7, 3});
    EXPECT_EQ(p.AnchoredPosition(), Vec2(-5, 7));

    // Anchors spanning the right half, pivot at the top.
    p.SetAnchors({0.5f, 0}, {1, 1});
    p.SetPivot({0.5f, 1});
    p.PlaceInParent({600, 100, 300, 500});
    ExpectRect(p.ScreenRect(), {600, 100, 300, 500});
    EXPECT_EQ(p.AnchorMin(), Vec2(0.5f, 0));
    // The anchors span 500 x 2000 of the canvas, so a 300 x 500 rectangle needs 300 - 500 = -200
    // and 500 - 2000 = -1500.
    EXPECT_EQ(p.SizeDelta(), Vec2(-200, -1500));
}

TEST_F(RectTransformTest, ElementsFollowTheScreenSize) {
    SceneObject* canvas = MakeCanvas("canvas");
    canvas->GetComponent<CanvasScaler>()->SetReferenceResolution({500, 1000});
    SceneObject* full = scene().CreateObject("full", canvas);
    RectTransform& f = RectTransform::Of(*full);
    f.SetAnchors({0, 0}, {1, 1});
    f.SetSizeDelta({0, 0});
    ExpectRect(f.ScreenRect(), {0, 0, 1000, 2000});
    // No layout call follows, so the rectangle has to reflect the new size as soon as it is asked
    // for. The height in units is 1200 / 1.6 = 750.
    Screen::SetSize(800, 1200);  // width-matched: scale 1.6
    ExpectRect(f.ScreenRect(), {0, 0, 800, 1200});
    EXPECT_NEAR(f.ScreenScale().x, 1.6f, 1e-5f);
    EXPECT_NEAR(f.Size().y, 750.0f, 1e-3f);
}

TEST(CanvasScalerTest, FactorBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vec2 screen, reference;
        float match, expected;
    };
    // At a match of 0.5, ratios of 2 and 1 give the square root of 2, where a plain average would
    // give 1.5. A zero screen or reference size has no usable ratio, so the factor falls back to
    // 1.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
        {{540, 960}, {1080, 1920}, 0.5f, 0.5f},
        {{2160, 1920}, {1080, 1920}, 0.0f, 2.0f},       // wide screen, width matched
        {{2160, 1920}, {1080, 1920}, 1.0f, 1.0f},       // ... height matched
        {{2160, 1920}, {1080, 1920}, 0.5f, 1.41421f},   // geometric mean
        {{1080, 2340}, {1080, 1920}, 1.0f, 1.21875f},   // tall phone, height matched
        {{1080, 2340}, {1080, 1920}, 7.0f, 1.21875f},   // match beyond 1 is 1
        {{0, 1920}, {1080, 1920}, 0.0f, 1.0f},          // no screen yet
        {{1080, 1920}, {0, 0}, 0.0f, 1.0f},             // no reference
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, c.reference, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

}  // namespace
