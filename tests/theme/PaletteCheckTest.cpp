/*
 * Tests the colour measurements behind the palette check, then the check itself. Colours are
 * converted to Lab and compared with CIEDE2000, both as they are and as seen with three kinds of
 * colour blindness. Pairs that come out too close are reported as sentences, so several tests
 * compare exact text and the order of the problems. The last test takes the ground's colour from
 * scenery objects and holds the walls against it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "theme/BallData.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentSkin.h"
#include "theme/PaletteCheck.h"

namespace {

// Pairs from the published CIEDE2000 test data (Sharma, Wu and Dalal),
// chosen to cover the hue wrap, a grey, and large differences.
TEST(PaletteCheckTest, Ciede2000MatchesThePublishedPairs) {
    struct Case {
        Lab x, y;
        double expected;
    };
    // The third and fourth rows are one pair in both orders, as the difference must not depend on
    // which colour comes first. In the fifth the hues lie almost 180 degrees apart, where a slip
    // in averaging the angles changes the result.
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, -1, 2}, {50, 0, 0}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    };
    // The tolerance matches the four decimals of the expected values.
    for (const Case& c : cases) EXPECT_NEAR(CIEDE2000(c.x, c.y), c.expected, 1e-4) << c.expected;
}

TEST(PaletteCheckTest, SrgbConvertsToLab) {
    const Lab white = ToLab({1, 1, 1}), red = ToLab({1, 0, 0}), black = ToLab({0, 0, 0});
    // White must land on L 100 with no tint; an a or b away from 0 would mean that the matrix and
    // the white point do not belong together.
    EXPECT_NEAR(white.L, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
    EXPECT_NEAR(black.L, 0, 1e-6);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

// Worked out from the published matrices: linear red and blue through each
// matrix, clamped, encoded as sRGB again.
TEST(PaletteCheckTest, ColourVisionIsSimulatedOnLinearRgb) {
    struct Case {
        ColourVision vision;
        engine::ColorRGBA red, blue;
    };
    // The values are encoded sRGB, not linear: 0.6401 for red under deuteranopia is a linear
    // 0.367. Applying a matrix straight to the encoded channels would miss these numbers.
    const Case cases[] = {
        {ColourVision::Protanopia, {0.4266f, 0.3727f, 0}, {0, 0.3479f, 1}},
        {ColourVision::Deuteranopia, {0.6401f, 0.5658f, 0}, {0, 0.2412f, 0.9862f}},
        {ColourVision::Tritanopia, {1, 0, 0.0584f}, {0, 0.4204f, 0.5873f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ColourVisionName(c.vision));
        // Red carries a half alpha to show that the simulation passes it through unchanged.
        const engine::ColorRGBA red = SimulateColourVision({1, 0, 0, 0.5f}, c.vision);
        const engine::ColorRGBA blue = SimulateColourVision({0, 0, 1}, c.vision);
        const engine::ColorRGBA white = SimulateColourVision({1, 1, 1}, c.vision);
        for (auto [got, want] : {std::pair{red, c.red}, std::pair{blue, c.blue}}) {
            EXPECT_NEAR(got.r, want.r, 1e-3);
            EXPECT_NEAR(got.g, want.g, 1e-3);
            EXPECT_NEAR(got.b, want.b, 1e-3);
        }
        EXPECT_FLOAT_EQ(red.a, 0.5f);
        EXPECT_NEAR(ColorDifference(white, {1, 1, 1}), 0, 0.05);  // greys stay grey
    }
}

TEST(PaletteCheckTest, UnreadablePalettesAreNamed) {
    // The palette that passes; the later ones copy it and change a few colours, so their problems
    // come from those changes alone.
    BallData readable;
    readable.paintedCellColor = {1.0f, 0.45f, 0.6f};
    readable.floorColor = {0.93f, 0.93f, 0.95f};
    readable.wallColor = {0.28f, 0.32f, 0.52f};
    readable.backgroundGradient.colorKeys = {{{0.6f, 0.8f, 1}, 0}, {{0.35f, 0.5f, 0.85f}, 1}};
    EXPECT_TRUE(PaletteProblems(readable).empty());

    // Never authored: all white, nothing to tell apart, and no gradient.
    const std::vector<std::string> blank = PaletteProblems(BallData{});
    // Both pairs are just as equal under each simulated vision, yet each is named once: a pair
    // that fails in full colour is not listed again for the colour blind cases.
    ASSERT_EQ(blank.size(), 3u);
    EXPECT_EQ(blank[0], "paintedCellColor and floorColor differ by 0.0, less than 20.0");
    EXPECT_EQ(blank[1], "floorColor and wallColor differ by 0.0, less than 20.0");
    EXPECT_EQ(blank[2], "backgroundGradient has 0 keys, 2 or more wanted");

    BallData close = readable;
    close.wallColor = {0.85f, 0.85f, 0.9f};  // a pale wall beside a pale floor
    const std::vector<std::string> problems = PaletteProblems(close);
    ASSERT_EQ(problems.size(), 1u);
    // A find that may match only at position 0 is a test of how the text begins, which leaves the
    // measured number open.
    EXPECT_EQ(problems[0].rfind("floorColor and wallColor differ by ", 0), 0u) << problems[0];

    // Red paint on an olive floor: plain in full colour (47.7), nearly one
    // colour without red cones (14.0) or green ones (2.8), plain again without blue ones.
    BallData hue = readable;
    hue.paintedCellColor = {0.8f, 0.35f, 0.3f};
    hue.floorColor = {0.45f, 0.55f, 0.2f};
    // Nearly black walls stay far from the floor in lightness, so the paint and floor pair is the
    // only one left to fail.
    hue.wallColor = {0.1f, 0.1f, 0.1f};
    EXPECT_EQ(PaletteProblems(hue),
              (std::vector<std::string>{"paintedCellColor and floorColor differ by 14.0 under protanopia, less than 20.0",
                                        "paintedCellColor and floorColor differ by 2.8 under deuteranopia, less than 20.0"}));
}

// A side piece of two tinted slabs: the ground is the one on top, whichever comes first.
TEST(PaletteCheckTest, TheGroundIsTheHighestSurfaceAndTheWallsMustStandApartFromIt) {
    engine::Scene scene;
    auto* env = scene.CreateObject("Env")->AddComponent<EnvironmentSkin>();
    EXPECT_FALSE(GroundColor(*env).has_value()) << "no side pieces";
    engine::SceneObject* side = scene.CreateObject("Left", &env->object());
    env->leftEnvironment = side;
    // Taking a slab as a unit box around its position, its top is y plus half the height: -1.3 +
    // 1.0 = -0.3 for Base and -0.1 + 0.1 = 0 for Surface. Surface is made second, so picking the
    // first tinted renderer would give the wrong colour.
    auto slab = [&](const char* name, float y, float height, engine::ColorRGBA tint) {
        engine::SceneObject* o = scene.CreateObject(name, side);
        o->transform().SetLocalPosition({0, y, 0});
        o->transform().SetLocalScale({30, height, 8});
        auto material = std::make_shared<engine::Material>();
        material->SetColor(ColorController::TINT_ID, tint);
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    };
    slab("Base", -1.3f, 2.0f, {0.5f, 0.3f, 0.2f});
    slab("Surface", -0.1f, 0.2f, {0.18f, 0.18f, 0.23f});
    const std::optional<engine::ColorRGBA> ground = GroundColor(*env);
    ASSERT_TRUE(ground.has_value());
    // Blue alone tells the two slabs apart here, 0.23 for Surface against 0.2 for Base.
    EXPECT_FLOAT_EQ(ground->b, 0.23f);

    BallData night;
    night.wallColor = {0.17f, 0.17f, 0.17f};  // near black walls on near black asphalt
    night.topColor = {0.6f, 0.8f, 1.0f};
    const std::vector<std::string> problems = GroundProblems(night, *ground);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("wallColor and the ground differ by ", 0), 0u) << problems[0];
    // Only the walls change between the two checks, so they alone decide whether a problem is
    // reported.
    night.wallColor = {0.9f, 0.9f, 0.9f};
    EXPECT_TRUE(GroundProblems(night, *ground).empty());
}

}  // namespace
