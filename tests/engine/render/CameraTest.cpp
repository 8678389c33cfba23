/*
 * Checks that the camera's ways of mapping between world and screen agree with each other, and
 * which camera counts as the main one. The fixture places one tilted camera in a fresh engine on a
 * 1000 by 2000 screen. World points then go to the screen and back, along a ray, and through the
 * matrices, in perspective and in orthographic view.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() : oldW_(Screen::Width()), oldH_(Screen::Height()) {
        // The screen size is shared by the whole process, so the initialisers above save the old
        // one before this line changes it, and the destructor puts it back.
        Screen::SetSize(1000, 2000);
        SceneObject* o = eng.GetScene().CreateObject("camera");
        o->transform().SetPosition({2, 10, 3});
        o->transform().SetLocalEulerAngles({60, 0, 0});  // tilted down
        cam = o->AddComponent<Camera>();
    }
    ~CameraTest() override { Screen::SetSize(oldW_, oldH_); }

    // Through the matrices, as the renderer projects.
    Vec3 ViaMatrices(Vec3 world) const {
        // Normalised coordinates run from -1 to 1, so adding 1 and multiplying by half the screen
        // size gives pixels: (0, 0) becomes (500, 1000). Both factors depend on the size set in
        // the constructor.
        Vec3 ndc = (cam->ProjectionMatrix() * cam->ViewMatrix()).MultiplyPoint(world);
        return {(ndc.x + 1) * 500, (ndc.y + 1) * 1000, 0};
    }

    Engine eng;
    Camera* cam;

private:
    int oldW_, oldH_;
};

TEST_F(CameraTest, ScreenPointsRaysAndMatricesAgree) {
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
    const Vec3 centre = cam->transform().Position() + cam->transform().Forward() * 7;
    // The third component is the distance in front of the camera, here 7, which ScreenToWorldPoint
    // needs to find the way back.
    ExpectNear(cam->WorldToScreenPoint(centre), {500, 1000, 7});

    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        const Vec3 points[] = {{0, 0, 0}, {4, 1, 9}, {-3, 0.5f, 6}};
        for (Vec3 p : points) {
            Vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            Ray ray = cam->ScreenPointToRay({s.x, s.y});
            Vec3 along = p - ray.origin;
            ExpectNear(along.Normalized(), ray.direction);
            Vec3 m = ViaMatrices(p);
            EXPECT_NEAR(m.x, s.x, 0.05f);
            EXPECT_NEAR(m.y, s.y, 0.05f);
        }
    }
    // Orthographic size is half the view's height.
    const Vec3 top = cam->transform().Position() + cam->transform().Forward() * 5 + cam->transform().Up() * 5;
    // The loop above ends in orthographic mode, which this relies on. A point 5 units up lands on
    // the top edge at 2000, so the size in use is 5.
    EXPECT_NEAR(cam->WorldToScreenPoint(top).y, 2000, 1e-2f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    EXPECT_EQ(Camera::Main(), cam);
    SceneObject* tagged = eng.GetScene().CreateObject("main");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    eng.GetScene().DestroyImmediate(tagged);
    // One camera is disabled and the other destroyed, so a camera that exists but is disabled is
    // not listed either.
    EXPECT_EQ(Camera::AllCameras().size(), 0u);
}

}  // namespace
