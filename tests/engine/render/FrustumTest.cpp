#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

TEST(FrustumTest, SpheresOutsideTheViewAreSkipped) {
    const int width = Screen::Width(), height = Screen::Height();
    Screen::SetSize(500, 500);  // a square view
    Scene scene;
    SceneObject* o = scene.CreateObject("camera");
    auto* camera = o->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100);
    o->transform().SetPosition({0, 0, -10});  // looking along +Z at the origin
    const Frustum f = Frustum::FromViewProjection(camera->ProjectionMatrix() * camera->ViewMatrix());
    struct Case {
        Vec3 centre;
        float radius;
        bool shows;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.5f, true},      // in the middle
        {{0, 0, -20}, 0.5f, false},   // behind the camera
        {{0, 0, -20}, 15.0f, true},   // big enough to reach into the view
        {{30, 0, 0}, 1.0f, false},    // far to the right
        {{6.2f, 0, 0}, 1.0f, true},   // over the right edge (tan 30 x 10 = 5.8 at square aspect)
        {{0, -30, 0}, 1.0f, false},   // below
        {{0, 0, 200}, 1.0f, false},   // past the far plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.MayShowSphere(c.centre, c.radius), c.shows) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    Screen::SetSize(width, height);
}

TEST(FrustumTest, MeshBoundsHoldEveryVertex) {
    const BoundingSphere cube = BoundsOf(Mesh::Cube()->vertices);
    EXPECT_EQ(cube.centre, Vec3(0, 0, 0));
    EXPECT_NEAR(cube.radius, std::sqrt(0.75f), 1e-5f);
    const BoundingSphere offset = BoundsOf({{2, 0, 0}, {4, 0, 0}, {3, 1, 0}});
    EXPECT_EQ(offset.centre, Vec3(3, 0.5f, 0));
    EXPECT_NEAR(offset.radius, std::sqrt(1.25f), 1e-5f);
    EXPECT_EQ(BoundsOf({}).radius, 0);
}

}  // namespace
