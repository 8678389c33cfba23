#pragma once
// Where the camera goes so a board fits the screen: pure maths, kept apart
// from the camera component so it can be checked on its own.

#include "engine/core/Math.h"

struct CameraFraming {
    float depthFactor = 0;      // k: how far towards row 0 the focus sits
    float sizeFactor = 0;       // s: orthographic size per column
    engine::Vec3 focus;         // the board point seen at the centre of the screen
    float orthographicSize = 0;
    float distance = 0;         // from the focus along the viewing line
    engine::Vec3 position;
};

// Horizontal field of view in radians from the vertical one in degrees.
float HorizontalFieldOfView(float verticalFovDegrees, float aspect);

// Frames a board of `columns` x `rows` for a camera looking along `forward`
// (which must point downwards) with horizontal field of view `hfov`.
CameraFraming FrameBoard(int columns, int rows, engine::Vec3 forward, float hfov);
