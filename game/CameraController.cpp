#include "game/CameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/CameraFraming.h"
#include "game/RollerLevel.h"

engine::Vec3 CameraController::Position() {
    return instance ? instance->transform().Position() : engine::Vec3{};
}

void CameraController::SetPosition(engine::Vec3 p) {
    if (instance) instance->transform().SetPosition(p);
}

engine::Vec3 CameraController::Forward() {
    return instance ? instance->transform().Forward() : engine::Vec3::Forward();
}

void CameraController::Awake() {
    mainCamera = object().GetComponent<engine::Camera>();
    hfov = mainCamera ? HorizontalFieldOfView(mainCamera->FieldOfView(), mainCamera->Aspect()) : 0.0f;
}

void CameraController::OnDestroy() {
    if (IsInstance()) mainCamera = nullptr;
}

void CameraController::InitLevel(const RollerLevel& level) {
    if (!instance) return;
    const CameraFraming framing = FrameBoard(level.Size().x, level.Size().y, Forward(), hfov);
    if (mainCamera) mainCamera->SetOrthographicSize(framing.orthographicSize);
    SetPosition(framing.position);
}
