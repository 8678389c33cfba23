// Cost of a rendered frame at the phone's 540 x 960 pixels on whatever GL
// there is (Mesa's software renderer off-screen in CI): the game's level 1,
// split into its game logic (the engine's tick) and its drawing, bare and
// with the densest environment skin around the board; and a
// denser scene shaped like a bigger level: board tiles and walls, painted
// cells, the ball with its trail and a splash, the background with its
// waves and a HUD. Then the game's share of a desktop start: the glyphs'
// bake, and a fresh renderer with its first frame. (The start as a whole,
// window included, is timed by scripts/measure-desktop.)
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/StringsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/RenderTarget.h"
#include "engine/gl/Renderer.h"
#include "engine/locale/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "theme/BackgroundWavesShader.h"
#include "theme/EnvironmentController.h"
#include "theme/SkinLibrary.h"

namespace {

using namespace engine;

constexpr int W = 540, H = 960;
constexpr int BOARD_W = 9, BOARD_H = 13;

std::shared_ptr<Material> Tinted(ColorRGBA c) {
    auto m = std::make_shared<Material>();
    m->SetColor("_Tint", c);
    return m;
}

void Renderable(Scene& scene, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, Vec3 at,
                Vec3 scale) {
    SceneObject* o = scene.CreateObject("piece");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(std::move(material));
}

RectTransform& Element(Scene& scene, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                       Vec2 size) {
    SceneObject* o = scene.CreateObject("element", parent);
    RectTransform& rt = RectTransform::Of(*o);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

void BuildLevelLikeScene(Scene& scene) {
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({BOARD_W / 2.0f, 16, BOARD_H / 2.0f - 1.5f});
    cam->transform().SetEulerAngles({80, 0, 0});
    cam->AddComponent<Camera>();

    auto floor = Tinted({0.9f, 0.9f, 0.95f, 1}), wall = Tinted({0.3f, 0.35f, 0.6f, 1});
    auto painted = Tinted({1.0f, 0.45f, 0.3f, 1}), ball = Tinted({1, 0.8f, 0.2f, 1});
    for (int x = 0; x < BOARD_W; ++x)
        for (int y = 0; y < BOARD_H; ++y) {
            const bool border = x == 0 || y == 0 || x == BOARD_W - 1 || y == BOARD_H - 1;
            const Vec3 centre{x + 0.5f, 0, y + 0.5f};
            if (border || (x % 3 == 1 && y % 4 == 2)) {
                Renderable(scene, Mesh::Cube(), wall, centre + Vec3{0, 0.5f, 0}, {1, 1, 1});
                continue;
            }
            Renderable(scene, Mesh::Plane(), floor, centre, {1, 1, 1});
            if ((x + y) % 2 == 0) Renderable(scene, Mesh::Plane(), painted, centre + Vec3{0, 0.01f, 0}, {1, 1, 1});
        }
    SceneObject* ballObject = scene.CreateObject("ball");
    ballObject->transform().SetPosition({2.5f, 0.5f, 2.5f});
    auto* r = ballObject->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Sphere());
    r->SetSharedMaterial(ball);
    auto* trail = ballObject->AddComponent<TrailRenderer>();
    trail->SetWidth(0.6f);
    auto* splash = scene.CreateObject("splash")->AddComponent<ParticleEffect>();
    splash->burst.count = 20;
    splash->burst.lifetime = 100;
    splash->burst.speed = 0.5f;
    splash->Play();

    SceneObject* back = scene.CreateObject("Background");
    back->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    auto gradient = std::make_shared<Texture2D>(1, 200);
    for (int i = 0; i < 200; ++i) gradient->SetPixel(0, i, ColorRGBA::Lerp({0.2f, 0.3f, 0.7f}, {0.9f, 0.6f, 0.8f}, i / 200.0f));
    gradient->Apply();
    Element(scene, back, {0, 0}, {1, 1}, {}, {}).object().AddComponent<RawImage>()->SetTexture(gradient);
    Zandrel::RegisterBackgroundWavesShader();
    auto waves = std::make_shared<Material>(Zandrel::BACKGROUND_WAVES_SHADER);
    waves->SetFloat("_Height", 0.6f);
    waves->SetFloat("_Wave_Height", 0.01f);
    waves->SetFloat("_Wave_Length", 6);
    waves->SetFloat("_Short_Wave_Height", 0.004f);
    waves->SetFloat("_Short_Wave_Length", 17);
    auto* layer = Element(scene, back, {0, 0}, {1, 1}, {}, {}).object().AddComponent<Image>();
    layer->SetColor({1, 1, 1, 0.3f});
    layer->SetMaterial(waves);

    SceneObject* hud = scene.CreateObject("HUD");
    hud->AddComponent<Canvas>();
    hud->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    auto* level = Element(scene, hud, {0.5f, 1}, {0.5f, 1}, {0, -120}, {600, 120}).object().AddComponent<Text>();
    level->SetText("LEVEL 12");
    level->SetFontSize(80);
    level->SetAlignment(TextAnchor::MiddleCenter);
    auto* bar = Element(scene, hud, {0.5f, 1}, {0.5f, 1}, {0, -220}, {700, 40}).object().AddComponent<Image>();
    bar->SetSprite("pill");
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.4f);
    for (int i = 0; i < 3; ++i) {
        RectTransform& button = Element(scene, hud, {0, 0}, {0, 0}, {200.0f + 340 * i, 160}, {300, 140});
        button.object().AddComponent<Image>()->SetSprite("rounded");
        auto* label = Element(scene, &button.object(), {0, 0}, {1, 1}, {}, {}).object().AddComponent<Text>();
        label->SetText(i == 0 ? "SKIP" : i == 1 ? "RESTART" : "STORE");
        label->SetFontSize(48);
        label->SetColor({0.1f, 0.1f, 0.2f, 1});
        label->SetAlignment(TextAnchor::MiddleCenter);
    }
    auto* coins = Element(scene, hud, {1, 1}, {1, 1}, {-160, -80}, {260, 90}).object().AddComponent<Text>();
    coins->SetText("1250");
    coins->SetFontSize(60);
    coins->SetAlignment(TextAnchor::MiddleRight);
}

// One window and renderer for the whole program, like the game.
struct Gl {
    std::unique_ptr<sdl::Window> window;
    gl::Renderer renderer;
    gl::RenderTarget target;
    bool ok = false;

    Gl() {
        sdl::WindowConfig config;
        config.width = W;
        config.height = H;
        std::string error;
        window = sdl::CreateOffscreenWindow(config, error);
        ok = window && renderer.Init(window->IsGles(), "", error) && target.Create(W, H, gl::RenderTarget::DEFAULT_SAMPLES);
        if (!ok) std::fprintf(stderr, "no GL: %s\n", error.c_str());
        Screen::SetSize(W, H);
    }
};

Gl& TheGl() {
    static Gl gl;
    return gl;
}

// The shared context, or null with the benchmark marked skipped.
Gl* GlOrSkip(benchmark::State& state) {
    Gl& gl = TheGl();
    if (gl.ok) return &gl;
    state.SkipWithError("no GL context");
    return nullptr;
}

void BM_RenderLevelFrame(benchmark::State& state) {
    Gl* glp = GlOrSkip(state);
    if (!glp) return;
    Gl& gl = *glp;
    Engine eng;
    eng.GetScene().Load(BuildLevelLikeScene);
    eng.Tick(1.0f / 60.0f);
    gl.target.Bind();
    for (auto _ : state) {
        gl.renderer.Render(eng.GetScene(), W, H);
        gl.target.Resolve();  // a multisampled window resolves on swap
        glFinish();
        gl.target.Bind();  // count the rasterising, not only the queueing
    }
    state.counters["draw_calls"] = static_cast<double>(gl.renderer.Stats().drawCalls);
    state.SetLabel(gl::DescribeContext());
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The shipped environment with the most pieces to draw.
std::string DensestEnvironment(Scene& scene) {
    std::string densest;
    size_t most = 0;
    const auto skins = app::LoadSkinContent(app::Options{});
    for (const std::string& name : skins->environments) {
        SceneObject* made = scene.Instantiate(name);
        const size_t pieces = made->GetComponentsInChildren<MeshRenderer>().size();
        scene.DestroyImmediate(made);
        if (pieces > most) {
            most = pieces;
            densest = name;
        }
    }
    return densest;
}

// Level 1 of the game as a player first sees it, 30 frames in; with
// `scenery`, the densest environment skin around it.
struct LevelOne {
    app::GameSession session;
    std::string environment = "bare";
    explicit LevelOne(bool scenery) {
        Screen::SetSize(W, H);
        if (scenery) {
            environment = DensestEnvironment(session.Scene());
            EnvironmentController::SetEnvironment(session.Scene(), environment);
        }
        session.Frames(29);
    }
};

// Draws `scene` once per iteration as a window's frame would be, resolve included.
void RenderEachIteration(benchmark::State& state, Gl& gl, Scene& scene) {
    gl.target.Bind();
    for (auto _ : state) {
        gl.renderer.Render(scene, W, H);
        gl.target.Resolve();  // a multisampled window resolves on swap
        glFinish();
        gl.target.Bind();
    }
    state.counters["draw_calls"] = static_cast<double>(gl.renderer.Stats().drawCalls);
}

// Argument 0: the bare level; 1: with scenery.
void BM_LevelOneRender(benchmark::State& state) {
    Gl* glp = GlOrSkip(state);
    if (!glp) return;
    Gl& gl = *glp;
    LevelOne level(state.range(0) != 0);
    RenderEachIteration(state, gl, level.session.Scene());
    state.SetLabel(level.environment);
}
BENCHMARK(BM_LevelOneRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first 12 x 20 board of the shipped levels (file index 130), 30 frames in.
struct BigLevel {
    app::GameSession session;
    static app::SessionConfig Config() {
        app::SessionConfig config;
        config.storedSettings["settings_current_level_id"] = "130";
        config.storedSettings["settings_actual_level_id"] = "130";
        return config;
    }
    BigLevel() : session((Screen::SetSize(W, H), Config())) { session.Frames(29); }
};

void BM_Level12x20Render(benchmark::State& state) {
    Gl* glp = GlOrSkip(state);
    if (!glp) return;
    Gl& gl = *glp;
    BigLevel level;
    RenderEachIteration(state, gl, level.session.Scene());
}
BENCHMARK(BM_Level12x20Render)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game-logic share: one engine frame of level 1, nothing drawn.
void BM_LevelOneGameLogic(benchmark::State& state) {
    LevelOne level(false);
    for (auto _ : state) level.session.Frame();
}
BENCHMARK(BM_LevelOneGameLogic)->Unit(benchmark::kMicrosecond);

// A whole desktop frame without the swap: logic, then drawing.
void BM_LevelOneWholeFrame(benchmark::State& state) {
    Gl* glp = GlOrSkip(state);
    if (!glp) return;
    Gl& gl = *glp;
    LevelOne level(state.range(0) != 0);
    gl.target.Bind();
    for (auto _ : state) {
        level.session.Frame();
        gl.renderer.Render(level.session.Scene(), W, H);
        gl.target.Resolve();  // a multisampled window resolves on swap
        glFinish();
        gl.target.Bind();
    }
    state.SetLabel(level.environment);
}
BENCHMARK(BM_LevelOneWholeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The glyphs as a desktop start bakes them, on a thread of their own while
// the window opens: font read, atlas packed, mipmap levels made; the
// common set alone, and with every character of the shipped texts (what a
// start bakes).
void BM_BakeGlyphs(benchmark::State& state) {
    const std::vector<uint32_t> texts =
        state.range(0) ? app::LoadStringsContent(app::Options{})->Codepoints() : std::vector<uint32_t>{};
    for (auto _ : state) benchmark::DoNotOptimize(gl::BakeGlyphs("", texts));
}
BENCHMARK(BM_BakeGlyphs)->Arg(0)->Arg(1)->ArgName("texts")->Unit(benchmark::kMillisecond);

// The game's share of a desktop start once the context is there: a fresh
// renderer (its programs, the atlas uploaded) and its first frame of level 1,
// the shaders' first draws included (from the driver's cache when it has one).
void BM_RendererStartAndFirstFrame(benchmark::State& state) {
    Gl* glp = GlOrSkip(state);
    if (!glp) return;
    Gl& gl = *glp;
    LevelOne level(false);
    const gl::BakedGlyphs glyphs = gl::BakeGlyphs("");
    gl.target.Bind();
    for (auto _ : state) {
        gl::Renderer renderer;
        std::string error;
        if (!renderer.Init(gl.window->IsGles(), glyphs, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        renderer.Render(level.session.Scene(), W, H);
        glFinish();
    }
}
BENCHMARK(BM_RendererStartAndFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
