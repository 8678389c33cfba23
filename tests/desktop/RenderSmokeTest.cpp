#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/desktop/RenderHarness.h"
#include "theme/BackgroundWavesShader.h"

using namespace engine;
using testing_gl::Near;
using testing_gl::PixelAt;

namespace {

constexpr int W = 270, H = 480;
const ColorRGBA SKY{0.2f, 0.3f, 0.4f, 1};
const ColorRGBA FLOOR{0.8f, 0.1f, 0.1f, 1};
const ColorRGBA WALL{0.1f, 0.7f, 0.2f, 1};

void AddCamera(Scene& scene) {
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 10, 0});
    cam->transform().SetEulerAngles({90, 0, 0});  // looking down: screen up is world +Z
    cam->AddComponent<Camera>()->SetBackgroundColor(SKY);
}

void AddMesh(Scene& scene, std::shared_ptr<const Mesh> mesh, Vec3 position, Vec3 scale, ColorRGBA tint,
             std::shared_ptr<Texture2D> texture = nullptr) {
    SceneObject* o = scene.CreateObject("mesh");
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    auto material = std::make_shared<Material>();
    material->SetColor("_Tint", tint);
    material->SetMainTexture(std::move(texture));
    r->SetSharedMaterial(material);
}

// A UI element anchored at the bottom-left corner of its parent.
RectTransform& Place(SceneObject& o, Vec2 position, Vec2 size) {
    RectTransform& rt = RectTransform::Of(o);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

SceneObject* AddCanvas(Scene& scene, int sortingOrder) {
    SceneObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({540, 960});  // canvas units are two pixels here
    return root;
}

// The main paths run on both kinds of context the game may get.
class RenderSmokeBothGlTest : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Contexts, RenderSmokeBothGlTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles3" : "Gl33Core"; });

TEST_P(RenderSmokeBothGlTest, MeshesShowTheirTintUnderTheCameraWithDepth) {
    std::string error;
    auto image = testing_gl::RenderScene(
        [](Scene& scene) {
            AddCamera(scene);
            AddMesh(scene, Mesh::Plane(), {0, 0, 0}, {4, 1, 4}, FLOOR);
            // A wall cube right of centre and one above centre (world +Z), standing on the floor.
            AddMesh(scene, Mesh::Cube(), {1.5f, 0.5f, 0}, {1, 1, 1}, WALL);
            AddMesh(scene, Mesh::Cube(), {0, 0.5f, 1.5f}, {1, 1, 1}, WALL);
        },
        1, W, H, error, GetParam());
    ASSERT_FALSE(image.rgba.empty()) << error;
    EXPECT_TRUE(Near(PixelAt(image, W / 2, H / 2), FLOOR));  // an upward face reads its tint exactly
    EXPECT_TRUE(Near(PixelAt(image, 4, 4), SKY));           // the camera's clear colour around the board
    // 10 units away with a 60 degree view, one unit is about H / 11.5 pixels.
    const int unit = static_cast<int>(H / (2 * 10 * std::tan(30 * Mathf::Deg2Rad)));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 + unit * 3 / 2, H / 2), WALL));  // world +X is screen right
    EXPECT_TRUE(Near(PixelAt(image, W / 2, H / 2 + unit * 3 / 2), WALL));  // world +Z is screen up
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit * 3 / 2, H / 2), FLOOR));
}

// A material's texture lies on the mesh by its uvs, tinted: the plane's u
// runs along world +X.
TEST_P(RenderSmokeBothGlTest, MeshesShowTheirTextureTimesTheTint) {
    auto halves = std::make_shared<Texture2D>(2, 1);
    halves->SetPixel(0, 0, {1, 0, 0, 1});
    halves->SetPixel(1, 0, {1, 1, 1, 1});
    halves->SetFilter(FilterMode::Point);
    halves->Apply();
    std::string error;
    auto image = testing_gl::RenderScene(
        [&](Scene& scene) {
            AddCamera(scene);
            AddMesh(scene, Mesh::Plane(), {0, 0, 1}, {4, 1, 2}, {1, 1, 1, 1}, halves);
            AddMesh(scene, Mesh::Plane(), {0, 0, -1}, {4, 1, 2}, {0.5f, 0.5f, 1, 1}, halves);
        },
        1, W, H, error, GetParam());
    ASSERT_FALSE(image.rgba.empty()) << error;
    const int unit = static_cast<int>(H / (2 * 10 * std::tan(30 * Mathf::Deg2Rad)));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit, H / 2 + unit), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 + unit, H / 2 + unit), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit, H / 2 - unit), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 + unit, H / 2 - unit), {0.5f, 0.5f, 1, 1}));
}

TEST_P(RenderSmokeBothGlTest, UiDrawsOverTheSceneWithScalingGroupAlphaFillAndText) {
    std::string error;
    auto texture = std::make_shared<Texture2D>(1, 2);
    texture->SetPixel(0, 0, {0, 0, 1, 1});  // bottom row blue
    texture->SetPixel(0, 1, {1, 1, 0, 1});  // top row yellow
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    auto image = testing_gl::RenderScene(
        [&](Scene& scene) {
            AddCamera(scene);
            SceneObject* canvas = AddCanvas(scene, 0);
            // 100 canvas units = 50 pixels on this half-size screen.
            SceneObject* solid = scene.CreateObject("solid", canvas);
            Place(*solid, {0, 0}, {100, 100});
            solid->AddComponent<Image>()->SetColor({1, 1, 1, 1});

            SceneObject* faded = scene.CreateObject("faded", canvas);
            Place(*faded, {200, 0}, {100, 100});
            faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
            faded->AddComponent<Image>()->SetColor({1, 1, 1, 1});

            SceneObject* bar = scene.CreateObject("bar", canvas);
            Place(*bar, {0, 200}, {400, 40});
            auto* fill = bar->AddComponent<Image>();
            fill->SetColor({0, 0, 0, 1});
            fill->SetType(ImageType::Filled);
            fill->SetFillAmount(0.25f);

            SceneObject* dot = scene.CreateObject("dot", canvas);
            Place(*dot, {300, 300}, {200, 200});
            auto* circle = dot->AddComponent<Image>();
            circle->SetColor({0, 1, 0, 1});
            circle->SetSprite("circle");

            SceneObject* raw = scene.CreateObject("raw", canvas);
            Place(*raw, {0, 500}, {100, 100});
            raw->AddComponent<RawImage>()->SetTexture(texture);

            SceneObject* label = scene.CreateObject("label", canvas);
            Place(*label, {0, 800}, {540, 160});
            auto* text = label->AddComponent<Text>();
            text->SetText("LEVEL 1");
            text->SetFontSize(80);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetColor({1, 1, 1, 1});

            // A higher sorting order draws later, over the first canvas.
            SceneObject* top = AddCanvas(scene, 5);
            SceneObject* cover = scene.CreateObject("cover", top);
            Place(*cover, {50, 50}, {50, 50});
            cover->AddComponent<Image>()->SetColor({1, 0, 1, 1});
        },
        1, W, H, error, GetParam());
    ASSERT_FALSE(image.rgba.empty()) << error;
    EXPECT_TRUE(Near(PixelAt(image, 10, 10), ColorRGBA::White()));
    EXPECT_TRUE(Near(PixelAt(image, 30, 30), {1, 0, 1, 1}));  // the later canvas on top
    // Half-transparent white over the sky.
    EXPECT_TRUE(Near(PixelAt(image, 125, 25), ColorRGBA::LerpUnclamped(SKY, ColorRGBA::White(), 0.5f), 4));
    // The bar is 200 pixels wide and shows its first quarter.
    EXPECT_TRUE(Near(PixelAt(image, 45, 110), ColorRGBA::Black()));
    EXPECT_TRUE(Near(PixelAt(image, 55, 110), SKY));
    // The disc fills its square's centre but not its corners.
    EXPECT_TRUE(Near(PixelAt(image, 200, 200), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(image, 152, 152), SKY));
    // Texture rows: row 0 at the bottom.
    EXPECT_TRUE(Near(PixelAt(image, 25, 255), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(image, 25, 295), {1, 1, 0, 1}));
    // The label's band holds white text, and sky between the letters.
    int white = 0, sky = 0;
    for (int y = 400; y < 480; ++y)
        for (int x = 0; x < W; ++x) {
            auto p = PixelAt(image, x, y);
            white += Near(p, ColorRGBA::White(), 8);
            sky += Near(p, SKY);
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(sky, 5000);
}

TEST(RenderSmokeTest, ParticlesShowAsCameraFacingDiscs) {
    std::string error;
    auto image = testing_gl::RenderScene(
        [](Scene& scene) {
            AddCamera(scene);
            SceneObject* o = scene.CreateObject("splash");
            auto* effect = o->AddComponent<ParticleEffect>();
            effect->burst.count = 1;
            effect->burst.speed = 0;
            effect->burst.size = 2;
            effect->burst.lifetime = 10;
            effect->burst.fadeOut = false;
            effect->burst.color = {1, 1, 0, 1};
            effect->Play();
        },
        2, W, H, error);
    ASSERT_FALSE(image.rgba.empty()) << error;
    EXPECT_TRUE(Near(PixelAt(image, W / 2, H / 2), {1, 1, 0, 1}));
    // A disc, not a square: the corner of its square shows the sky.
    const int unit = static_cast<int>(H / (2 * 10 * std::tan(30 * Mathf::Deg2Rad)));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 + unit * 95 / 100, H / 2 + unit * 95 / 100), SKY));
}

// Moves its object along world +X at a steady speed.
class Mover : public Component {
public:
    void Update() override {
        Vec3 p = transform().Position();
        p.x += 6.0f * Time::DeltaTime();
        transform().SetPosition(p);
    }
};

TEST(RenderSmokeTest, TrailsDrawARibbonThatFadesTowardsTheTail) {
    const ColorRGBA streak{1, 0, 1, 1};
    std::string error;
    auto image = testing_gl::RenderScene(
        [&](Scene& scene) {
            AddCamera(scene);
            SceneObject* ball = scene.CreateObject("ball");
            ball->transform().SetPosition({-3, 0, 0});
            ball->AddComponent<Mover>();
            auto* trail = ball->AddComponent<TrailRenderer>();
            trail->SetTime(1);
            trail->SetWidth(1);
            trail->SetColor(streak);
        },
        30, W, H, error);  // half a second: the ball has gone from x = -3 to x = 0
    ASSERT_FALSE(image.rgba.empty()) << error;
    const int unit = static_cast<int>(H / (2 * 10 * std::tan(30 * Mathf::Deg2Rad)));
    // One unit behind the head the streak is 1/6 s old: five sixths opaque.
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit, H / 2), ColorRGBA::LerpUnclamped(SKY, streak, 5.0f / 6), 12));
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit * 4, H / 2), SKY));  // before the start
    EXPECT_TRUE(Near(PixelAt(image, W / 2 + unit, H / 2), SKY));      // ahead of the ball
    EXPECT_TRUE(Near(PixelAt(image, W / 2 - unit, H / 2 + unit), SKY));  // beside the ribbon
}

TEST(RenderSmokeTest, BackgroundCanvasDrawsBehindMeshesWithTheWaveLayer) {
    const ColorRGBA top{0.9f, 0.9f, 0.2f, 1}, bottom{0.2f, 0.2f, 0.9f, 1}, wave{0, 0, 0, 0.5f};
    auto gradient = std::make_shared<Texture2D>(1, 2);
    gradient->SetPixel(0, 0, bottom);
    gradient->SetPixel(0, 1, top);
    gradient->SetFilter(FilterMode::Point);
    gradient->Apply();
    Zandrel::RegisterBackgroundWavesShader();
    auto waves = std::make_shared<Material>(Zandrel::BACKGROUND_WAVES_SHADER);
    waves->SetFloat("_Height", 0.25f);
    waves->SetFloat("_Wave_Height", 0.01f);
    waves->SetFloat("_Wave_Length", 6);
    waves->SetFloat("_Short_Wave_Height", 0.005f);
    waves->SetFloat("_Short_Wave_Length", 17);
    std::string error;
    auto image = testing_gl::RenderScene(
        [&](Scene& scene) {
            AddCamera(scene);
            AddMesh(scene, Mesh::Plane(), {0, 0, 0}, {2, 1, 2}, FLOOR);
            SceneObject* canvas = AddCanvas(scene, 100);  // a high order still stays behind
            canvas->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
            SceneObject* raw = scene.CreateObject("gradient", canvas);
            Place(*raw, {0, 0}, {540, 960});
            raw->AddComponent<RawImage>()->SetTexture(gradient);
            SceneObject* layer = scene.CreateObject("waves", canvas);
            Place(*layer, {0, 0}, {540, 960});
            auto* img = layer->AddComponent<Image>();
            img->SetColor(wave);
            img->SetMaterial(waves);
        },
        1, W, H, error);
    ASSERT_FALSE(image.rgba.empty()) << error;
    EXPECT_TRUE(Near(PixelAt(image, W / 2, H / 2), FLOOR));  // the board over the background
    EXPECT_TRUE(Near(PixelAt(image, 5, H - 5), top));       // the gradient's top above the waves
    EXPECT_TRUE(Near(PixelAt(image, 5, H / 2 - 20), bottom));
    // Below the surface (a quarter of the way up, give or take the waves) the layer darkens the gradient.
    EXPECT_TRUE(Near(PixelAt(image, 5, H / 8), ColorRGBA::LerpUnclamped(bottom, ColorRGBA::Black(), 0.5f), 4));
    EXPECT_TRUE(Near(PixelAt(image, 5, H / 4 + 20), bottom));
}

}  // namespace
