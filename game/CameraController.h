#pragma once
// Frames the board. Minimal form, to be filled in with the camera framing:
// it accepts the level and leaves the camera where it is.

#include "engine/core/Component.h"
#include "game/RollerLevel.h"

class CameraController : public engine::Component {
public:
    static CameraController* instance;

    static void InitLevel(const RollerLevel& level);

    void Awake() override;
    void OnDestroy() override;
};
