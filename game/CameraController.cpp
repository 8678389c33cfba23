#include "game/CameraController.h"

CameraController* CameraController::instance = nullptr;

void CameraController::InitLevel(const RollerLevel& /*level*/) {}

void CameraController::Awake() {
    instance = this;
}

void CameraController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
