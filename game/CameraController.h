#pragma once
// Places the scene's camera so the board of each level fits the screen's
// width. The camera's tilt, projection and vertical field of view are
// authored and left alone.

#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Camera;
}
class RollerLevel;

class CameraController : public engine::SceneSingleton<CameraController> {
public:
    inline static float hfov = 0;  // radians, fixed when the controller wakes

    static engine::Camera* MainCamera() { return mainCamera; }
    static void SetMainCamera(engine::Camera* camera) { mainCamera = camera; }
    static engine::Vec3 Position();
    static void SetPosition(engine::Vec3 p);
    static engine::Vec3 Forward();

    void Awake() override;
    void OnDestroy() override;

    static void InitLevel(const RollerLevel& level);

private:
    inline static engine::Camera* mainCamera = nullptr;
};
