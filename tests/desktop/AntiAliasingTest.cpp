// A wall's edge drawn across a floor at a slant: with the game's
// multisampling the pixels along the edge ramp through colours between the
// wall's and the floor's; drawn with one sample the edge is a hard step.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/desktop/RenderHarness.h"

using namespace engine;
using testing_gl::PixelAt;

namespace {

constexpr int W = 200, H = 200;
const ColorRGBA FLOOR{0.9f, 0.9f, 0.9f, 1};
const ColorRGBA WALL{0.1f, 0.1f, 0.4f, 1};

void AddMesh(Scene& scene, std::shared_ptr<const Mesh> mesh, Vec3 position, Vec3 degrees, Vec3 scale,
             ColorRGBA tint) {
    SceneObject* o = scene.CreateObject("mesh");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(degrees);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    auto material = std::make_shared<Material>();
    material->SetColor("_Tint", tint);
    r->SetSharedMaterial(material);
}

// Looking straight down at a wall turned 30 degrees on a floor.
void BuildSlantedWall(Scene& scene) {
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 10, 0});
    cam->transform().SetEulerAngles({90, 0, 0});
    cam->AddComponent<Camera>();
    AddMesh(scene, Mesh::Plane(), {0, 0, 0}, {0, 0, 0}, {20, 1, 20}, FLOOR);
    AddMesh(scene, Mesh::Cube(), {0, 0, 0}, {0, 30, 0}, {3, 1, 3}, WALL);
}

// Pixels of one row strictly between the wall's and the floor's colours.
int Ramp(const gl::PixelImage& image, int y) {
    int between = 0;
    const int lo = static_cast<int>(WALL.r * 255) + 8, hi = static_cast<int>(FLOOR.r * 255) - 8;
    for (int x = 0; x < image.width; ++x) {
        const int r = PixelAt(image, x, y).r;
        between += r > lo && r < hi ? 1 : 0;
    }
    return between;
}

gl::PixelImage Render(int samples, std::string& error) {
    auto window = testing_gl::OpenWindow(W, H, false, error);
    if (!window) return {};
    gl::Renderer renderer;
    if (!renderer.Init(window->IsGles(), "", error)) return {};
    Screen::SetSize(W, H);
    Engine eng;
    eng.GetScene().Load(BuildSlantedWall);
    eng.Tick(1.0f / 60.0f);
    return gl::CaptureFrame(renderer, eng.GetScene(), W, H, samples);
}

TEST(AntiAliasingTest, AWallsSlantedEdgeRampsThroughBlendedColours) {
    std::string error;
    const gl::PixelImage smooth = Render(gl::RenderTarget::DEFAULT_SAMPLES, error);
    ASSERT_FALSE(smooth.rgba.empty()) << error;
    const gl::PixelImage hard = Render(1, error);
    ASSERT_FALSE(hard.rgba.empty()) << error;
    int smoothRamp = 0, hardRamp = 0;
    for (int y = 60; y < 140; y += 10) {
        smoothRamp += Ramp(smooth, y);
        hardRamp += Ramp(hard, y);
    }
    // Each row crosses two slanted edges of the wall's top.
    EXPECT_GE(smoothRamp, 16) << "blended pixels along the edges";
    EXPECT_EQ(hardRamp, 0) << "one sample: every pixel is wall or floor";
    // The wall's top faces up: its middle is its tint exactly, either way.
    EXPECT_TRUE(testing_gl::Near(PixelAt(smooth, W / 2, H / 2), WALL));
}

}  // namespace
