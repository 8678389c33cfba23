#include <cmath>

#include "engine/render/Camera.h"
#include "game/CameraController.h"
#include "tests/app/board/BoardScene.h"

namespace {

class CameraControllerTest : public BoardScene {};

RollerLevel OpenBoard(int w, int h) {
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    rows.back()[0] = 'S';
    return RawLevel(rows);
}

TEST_F(CameraControllerTest, FramesTheBoardByItsProportionsInSinglePrecision) {
    struct Case {
        int w, h;
        float k, orthoSize;
    };
    const Case cases[] = {
        {5, 9, 0.95f, 6.1f},   // tall: 9 >= 5 * 1.8
        {5, 8, 0.9f, 6.0f},    // 8 >= 5 * 1.2
        {7, 7, 0.9f, 7.7f},    // square
        {25, 30, 0.9f, 27.5f}, // 25 * 1.2f is a hair above 30: not the middle band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Start(OpenBoard(c.w, c.h));
        engine::Camera* camera = CameraController::MainCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.orthoSize);
        // The camera stands on its own viewing line through the focus, at the
        // distance where the view spans the board's width plus 5.
        const float hfov = 2 * std::atan(std::tan(camera->FieldOfView() * 0.5f * engine::Mathf::Deg2Rad) *
                                         camera->Aspect());
        EXPECT_NEAR(CameraController::instance->hfov, hfov, 1e-5f);
        const float distance = (c.w + 5) / (2 * std::tan(hfov / 2));
        const engine::Vec3 focus{c.w / 2.0f, 0, c.h * c.k / 2};
        const engine::Vec3 seen = CameraController::Position() + CameraController::Forward() * distance;
        EXPECT_NEAR(seen.x, focus.x, 1e-3f);
        EXPECT_NEAR(seen.y, 0.0f, 1e-3f);
        EXPECT_NEAR(seen.z, focus.z, 1e-3f);
        // The authored tilt is untouched.
        EXPECT_NEAR(camera->transform().EulerAngles().x, 62.0f, 1e-3f);
    }
}

}  // namespace
