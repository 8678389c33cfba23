#include "app/PreviewScene.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIBuilder.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/BallData.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentController.h"
#include "theme/ObjectScreenshotPreview.h"
#include "theme/SkinLibrary.h"

namespace app {
namespace {

using engine::ColorRGBA;
using engine::SceneObject;
using engine::Vec3;

// The board the environment pictures frame, in the first skin's colours.
constexpr int kBoard = 8;
const ColorRGBA kSky{0.62f, 0.8f, 0.96f};

std::shared_ptr<engine::Material> Tinted(ColorRGBA tint) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(ColorController::TINT_ID, tint);
    return m;
}

void Piece(engine::Scene& scene, SceneObject* parent, std::shared_ptr<const engine::Mesh> mesh,
           std::shared_ptr<engine::Material> material, Vec3 position, Vec3 scale) {
    SceneObject* o = scene.CreateObject("Piece", parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(std::move(material));
}

// A camera of the picture at `eye` looking at `target`; only the shown
// object's camera is active, so each picture has its own.
void AddCamera(engine::Scene& scene, SceneObject* parent, Vec3 eye, Vec3 target, float fov, ColorRGBA sky) {
    SceneObject* o = scene.CreateObject("Preview Camera", parent);
    const Vec3 d = target - eye;
    const float pitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::Mathf::Rad2Deg;
    const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    o->transform().SetPosition(eye);
    o->transform().SetEulerAngles({pitch, yaw, 0});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetFieldOfView(fov);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(500.0f);
    camera->SetBackgroundColor(sky);
}

// The skin's gradient behind everything, as the game shows it.
void AddGradient(engine::Scene& scene, SceneObject* parent, const engine::ColorGradient& gradient) {
    SceneObject* canvas = scene.CreateObject("Preview Background", parent);
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    auto texture = std::make_shared<engine::Texture2D>(1, Zandrel::BackgroundWavesBehavior::TEXTURE_HEIGHT);
    Zandrel::BackgroundWavesBehavior::DrawGradient(*texture, gradient);
    auto* image = engine::ui::MakeFill(scene, "Gradient", canvas)->AddComponent<engine::RawImage>();
    image->SetTexture(texture);
}

// A ball skin: its ball at rest at the end of a painted row of its floor,
// between walls, on its background.
SceneObject* BallPreview(engine::Scene& scene, const std::string& name, const BallData& data) {
    SceneObject* root = scene.CreateObject(name);
    AddGradient(scene, root, data.BackgroundGradient());
    auto floor = Tinted(data.FloorColor()), wall = Tinted(data.WallColor()), paint = Tinted(data.PaintedCellColor());
    // A corridor two cells wide: painted where the ball came from, floor ahead.
    Piece(scene, root, engine::Mesh::Plane(), floor, {0, 0, 0}, {6, 1, 2});
    for (float x = -2.5f; x <= -0.5f; ++x)
        for (float z : {-0.5f, 0.5f}) Piece(scene, root, engine::Mesh::Plane(), paint, {x, 0.01f, z}, {1, 1, 1});
    for (float x = -2.5f; x <= 2.5f; ++x) Piece(scene, root, engine::Mesh::Cube(), wall, {x, 0, 1.5f}, {1, 1, 1});
    if (SceneObject* ball = scene.Instantiate(data.BallObject(), root)) {
        ball->transform().SetLocalPosition({0.5f, 0.5f, -0.5f});
        ball->transform().SetLocalEulerAngles({0, -30, 0});  // the pattern at an angle
    }
    AddCamera(scene, root, {0.5f, 2.6f, -2.6f}, {0.4f, 0.35f, -0.2f}, 36, data.BackgroundColor());
    return root;
}

// An environment skin around a small board in the first ball skin's palette.
SceneObject* EnvironmentPreview(engine::Scene& scene, const std::string& name, const BallData& palette) {
    SceneObject* root = scene.CreateObject(name);
    auto floor = Tinted(palette.FloorColor()), wall = Tinted(palette.WallColor());
    const float n = static_cast<float>(kBoard);
    Piece(scene, root, engine::Mesh::Plane(), floor, {n / 2, 0, n / 2}, {n, 1, n});
    for (int i = 0; i < kBoard; ++i) {
        const float c = static_cast<float>(i) + 0.5f;
        for (Vec3 at : {Vec3{c, 0, 0.5f}, Vec3{c, 0, n - 0.5f}, Vec3{0.5f, 0, c}, Vec3{n - 0.5f, 0, c}})
            Piece(scene, root, engine::Mesh::Cube(), wall, at, {1, 1, 1});
    }
    if (SceneObject* made = scene.Instantiate(name, root))
        if (auto* env = made->GetComponent<EnvironmentSkin>()) EnvironmentController::LayOut(*env, {kBoard, kBoard});
    AddCamera(scene, root, {n / 2, 13.0f, -3.5f}, {n / 2, 0, n * 0.6f}, 55, kSky);
    return root;
}

// Starts the presentation and asks for a picture of each skin as it is shown.
class PreviewCapture : public engine::Component {
public:
    ObjectScreenshotPreview* preview = nullptr;
    std::vector<std::string> paths;  // per skin, in presentation order

    void Start() override {
        preview->OnSkinShown.Add([this](engine::SceneObject&, int i) {
            engine::FrameCapture::Request(paths[static_cast<size_t>(i)]);
        });
        task_ = preview->TakeScreenshots();
        if (!task_.IsRunning()) engine::FrameCapture::Finish();
    }
    void Update() override {
        if (!task_.IsRunning()) engine::FrameCapture::Finish();
    }

private:
    engine::TaskHandle task_;
};

}  // namespace

void BuildPreviewScene(engine::Scene& scene, const SkinLibrary& skins, const std::string& directory) {
    skins.RegisterTemplates();
    SceneObject* capture = scene.CreateObject("Preview Capture");
    auto* preview = capture->AddComponent<ObjectScreenshotPreview>();
    auto* taker = capture->AddComponent<PreviewCapture>();
    taker->preview = preview;
    auto add = [&](SceneObject* skin, const std::string& name) {
        skin->SetActive(false);
        preview->skins.emplace_back(skin);
        taker->paths.push_back(directory + "/" + name + ".png");
    };
    for (const auto& [name, data] : skins.ballSkins) add(BallPreview(scene, name, *data), name);
    const BallData palette = skins.ballSkins.empty() ? BallData{} : *skins.ballSkins.front().value;
    for (const std::string& name : skins.environments) add(EnvironmentPreview(scene, name, palette), name);
}

}  // namespace app
