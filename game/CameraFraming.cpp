#include "game/CameraFraming.h"

#include <cmath>

#include "engine/core/PortableMath.h"

float HorizontalFieldOfView(float verticalFovDegrees, float aspect) {
    return 2.0f * engine::math::Atan(engine::math::Tan(verticalFovDegrees * 0.017453292f * 0.5f) * aspect);
}

CameraFraming FrameBoard(int columns, int rows, engine::Vec3 forward, float hfov) {
    CameraFraming f;
    // Single-precision products on purpose: 25 x 30 must miss the middle band
    // because 25 * 1.2f lands just above 30.
    const float w = static_cast<float>(columns);
    const float h = static_cast<float>(rows);
    if (h >= w * 1.8f) {
        f.depthFactor = 0.95f;
        f.sizeFactor = 1.22f;
    } else if (h >= w * 1.2f) {
        f.depthFactor = 0.9f;
        f.sizeFactor = 1.2f;
    } else {
        f.depthFactor = 0.9f;
        f.sizeFactor = 1.1f;
    }
    f.focus = engine::Vec3(w, 0.0f, h * f.depthFactor) / 2.0f;
    f.orthographicSize = w * f.sizeFactor;
    // 2.5 units of margin on each side of the board's width.
    f.distance = static_cast<float>(columns + 5) / (2.0f * engine::math::Tan(hfov / 2.0f));
    const float a = std::fabs(forward.y * f.distance);
    const float t = -a / forward.y;
    f.position = engine::Vec3(0.0f, a, 0.0f) + (f.focus - engine::Vec3(forward.x, 0.0f, forward.z) * t);
    return f;
}
