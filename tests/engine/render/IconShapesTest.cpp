#include <gtest/gtest.h>

#include "engine/render/IconShapes.h"

using engine::IconShape;
using engine::Vec2;

namespace {

// Points in, out and on the edge of each kind of shape, and a cut through
// a shape: distances worked out by hand.
TEST(IconShapesTest, EachShapeIsInsideWhereItShouldBeAndCutsTakeAway) {
    struct Case {
        const char* name;
        std::vector<IconShape> shapes;
        Vec2 p;
        float distance;
    };
    const Case cases[] = {
        {"disc middle", {IconShape::Disc({0.5f, 0.5f}, 0.25f)}, {0.5f, 0.5f}, -0.25f},
        {"disc outside", {IconShape::Disc({0.5f, 0.5f}, 0.25f)}, {0.5f, 0.9f}, 0.15f},
        {"ring hole", {IconShape::Ring({0.5f, 0.5f}, 0.3f, 0.1f)}, {0.5f, 0.5f}, 0.25f},
        {"ring line", {IconShape::Ring({0.5f, 0.5f}, 0.3f, 0.1f)}, {0.8f, 0.5f}, -0.05f},
        // An arc from 0 to 90 degrees: on it at 45, off it at 180 (nearest its start or end).
        {"arc on", {IconShape::Arc({0.5f, 0.5f}, 0.3f, 0.1f, 0, 90)}, {0.5f + 0.3f * 0.70710678f, 0.5f + 0.3f * 0.70710678f}, -0.05f},
        {"arc off", {IconShape::Arc({0.5f, 0.5f}, 0.3f, 0.1f, 0, 90)}, {0.2f, 0.5f}, 0.3f * 1.41421356f - 0.05f},
        {"stroke", {IconShape::Stroke({0.2f, 0.5f}, {0.8f, 0.5f}, 0.2f)}, {0.5f, 0.55f}, -0.05f},
        {"stroke end", {IconShape::Stroke({0.2f, 0.5f}, {0.8f, 0.5f}, 0.2f)}, {0.9f, 0.5f}, 0.0f},
        {"triangle in", {IconShape::Triangle({0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f})}, {0.3f, 0.3f}, -0.1f},
        {"triangle out", {IconShape::Triangle({0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f})}, {0.2f, 0.1f}, 0.1f},
        {"box side", {IconShape::Box({0.5f, 0.5f}, {0.3f, 0.2f})}, {0.5f, 0.8f}, 0.1f},
        {"turned box", {IconShape::Box({0.5f, 0.5f}, {0.3f, 0.05f}, 0, 90)}, {0.5f, 0.75f}, -0.05f},
        {"cut hole", {IconShape::Disc({0.5f, 0.5f}, 0.3f), IconShape::Disc({0.5f, 0.5f}, 0.1f).Cut()}, {0.5f, 0.5f}, 0.1f},
        {"cut keeps the rest", {IconShape::Disc({0.5f, 0.5f}, 0.3f), IconShape::Disc({0.5f, 0.5f}, 0.1f).Cut()},
         {0.5f, 0.7f}, -0.1f},
    };
    for (const Case& c : cases) EXPECT_NEAR(engine::IconDistance(c.shapes, c.p), c.distance, 1e-4f) << c.name;
    // A pixel on the edge is half covered; one further in is whole, one out empty.
    const std::vector<IconShape> disc{IconShape::Disc({0.5f, 0.5f}, 0.25f)};
    EXPECT_NEAR(engine::IconCoverage(disc, {0.75f, 0.5f}, 0.01f), 0.5f, 1e-3f);
    EXPECT_EQ(engine::IconCoverage(disc, {0.7f, 0.5f}, 0.01f), 1.0f);
    EXPECT_EQ(engine::IconCoverage(disc, {0.8f, 0.5f}, 0.01f), 0.0f);
}

TEST(IconShapesTest, AnIconPaintsWhiteWithItsCoverageAsAlpha) {
    const auto texture = engine::PaintIcon("dot", {IconShape::Disc({0.5f, 0.5f}, 0.26f)}, 32);
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_EQ(texture->Name(), "dot");
    EXPECT_EQ(texture->GetPixel(16, 16).a, 1.0f);
    EXPECT_EQ(texture->GetPixel(16, 16).r, 1.0f);
    EXPECT_EQ(texture->GetPixel(1, 1).a, 0.0f);
    const float edge = texture->GetPixel(24, 16).a;  // its middle 0.18 pixels past the edge
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);
}

}  // namespace
