/*
 * Checks which scenery props are switched off because they would show behind a HUD rectangle. One
 * scene is changed step by step, and after each change KeepPropsOutOf runs again and must update
 * both props, switching back on those that have come clear. The steps touch the inputs of the
 * verdict one at a time (prop, child part, mesh, camera, field of view, HUD), so a result
 * remembered from an earlier call and wrongly reused would show up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/SceneryClearance.h"
#include "theme/EnvironmentSkin.h"

namespace {

using engine::Vec3;

// Each bit of the index picks one axis: 5 is binary 101 and gives to.x, from.y, to.z. Only the
// corners are filled in, with no triangles.
std::shared_ptr<engine::Mesh> Cube(Vec3 from, Vec3 to) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({(i & 1) ? to.x : from.x, (i & 2) ? to.y : from.y, (i & 4) ? to.z : from.z});
    return mesh;
}

// A camera at the origin looking along +z on a 1000 x 1000 screen, a HUD
// part over the middle, and two props 10 in front: A in the middle, B (its
// mesh on a child) 3 to the right, clear of the HUD.
class SceneryClearanceTest : public ::testing::Test {
protected:
    // The screen size is global, so the old one is read in the initializers, before SetSize
    // changes it, and the destructor puts it back.
    SceneryClearanceTest() : oldWidth(engine::Screen::Width()), oldHeight(engine::Screen::Height()) {
        engine::Screen::SetSize(1000, 1000);
        camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        skin = scene.CreateObject("Environment")->AddComponent<EnvironmentSkin>();
        a = scene.CreateObject("A");
        a->transform().SetPosition({0, 0, 10});
        aMesh = a->AddComponent<engine::MeshRenderer>();
        aMesh->SetMesh(Cube({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
        b = scene.CreateObject("B");
        b->transform().SetPosition({3, 0, 10});
        bPart = scene.CreateObject("Part", b);
        bPart->AddComponent<engine::MeshRenderer>()->SetMesh(Cube({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
        // One prop goes in each list, so both the big and the small props are covered.
        skin->bigProp = {a};
        skin->smallProp = {b};
    }
    ~SceneryClearanceTest() override { engine::Screen::SetSize(oldWidth, oldHeight); }

    int oldWidth, oldHeight;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    EnvironmentSkin* skin = nullptr;
    engine::SceneObject *a = nullptr, *b = nullptr, *bPart = nullptr;
    engine::MeshRenderer* aMesh = nullptr;
    std::vector<engine::Rect> hud{{400, 400, 200, 200}};
};

// Each step changes one thing the verdicts hang on and clears again: every
// verdict follows, also where the same view was cleared just before.
TEST_F(SceneryClearanceTest, EachPropsVerdictFollowsWhatMoved) {
    struct Step {
        const char* what;
        std::function<void()> change;
        bool aStands, bStands;
    };
    // Steps build on each other, so their order matters. With B at x 0.2 and its part 3 out, a
    // quarter turn about y swings the part onto the z axis, back to x 0.2 and behind the HUD. At a
    // 120 degree view B's inner edge, x 2.7 at depth 10, lands about 78 pixels from the centre,
    // within the HUD's half width of 100. In the last step B's box spans z 0 to 1 and so reaches
    // the camera's own plane.
    const Step steps[] = {
        {"first clearance", [] {}, false, true},
        {"nothing changed", [] {}, false, true},
        {"B moved behind the HUD", [&] { b->transform().SetPosition({0.2f, 0, 10}); }, false, false},
        {"B's mesh moved out on its child", [&] { bPart->transform().SetLocalPosition({3, 0, 0}); }, false, true},
        {"B turned its mesh in front of the middle", [&] { b->transform().SetEulerAngles({0, 90, 0}); }, false, false},
        {"B turned back", [&] { b->transform().SetEulerAngles({0, 0, 0}); }, false, true},
        {"the camera moved right", [&] { camera->transform().SetPosition({3, 0, 0}); }, true, false},
        {"the HUD part gone", [&] { hud.clear(); }, true, true},
        {"the HUD part and the camera back", [&] {
             // Two earlier steps are undone together, which brings back the verdicts from before
             // the camera moved.
             hud = {{400, 400, 200, 200}};
             camera->transform().SetPosition({0, 0, 0});
         }, false, true},
        {"A's mesh swapped for one off to the side", [&] { aMesh->SetMesh(Cube({4, 0, 0}, {5, 1, 1})); }, true, true},
        {"A's mesh grown back over the middle", [&] { aMesh->SetMesh(Cube({-5, -1, -1}, {5, 1, 1})); }, false, true},
        {"a wider view, B's side drawn in", [&] { camera->SetFieldOfView(120); }, false, false},
        {"B coming too near", [&] { b->transform().SetPosition({3, 0, 0.5f}); }, false, false},
    };
    for (const Step& step : steps) {
        step.change();
        const int off = KeepPropsOutOf(hud, *camera, *skin);
        EXPECT_EQ(a->ActiveSelf(), step.aStands) << step.what;
        EXPECT_EQ(b->ActiveSelf(), step.bStands) << step.what;
        // The return value counts the props left switched off, from 0 to 2, not those changed by
        // this call.
        EXPECT_EQ(off, !step.aStands + !step.bStands) << step.what;
    }
}

}  // namespace
