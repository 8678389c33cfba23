#pragma once
// A camera: projection settings plus world <-> screen helpers. It looks
// along its transform's Forward(); its aspect is the screen's. Screen
// points are pixels with the origin at the bottom-left, y upwards; the z
// of a screen point is the distance in front of the camera along Forward().

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneMotion.h"
#include "engine/render/Matrix4.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Vertical field of view in degrees (perspective only).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the height of the view in world units (orthographic only).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    ColorRGBA BackgroundColor() const { return background_; }
    void SetBackgroundColor(ColorRGBA c) {
        background_ = c;
        SceneMotion::Note();
    }
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Screen width / height, 1 when the screen has no height.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same for `count` points, the camera's placement worked out once.
    void WorldToScreenPoints(const Vec3* world, Vec3* screen, size_t count) const;
    // A ray from the near plane through the screen pixel (x, y).
    Ray ScreenPointToRay(Vec2 screen) const;
    // The world point at distance `screen.z` in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // World to GL eye space (looking down -Z), and eye space to clip space.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The first active, enabled camera tagged "MainCamera"; failing that
    // the first active, enabled camera; nullptr when there is none.
    static Camera* Main();
    // Every active, enabled camera, in increasing Depth() (ties in the order made).
    static std::vector<Camera*> AllCameras();

private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    ColorRGBA background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0;
};

}  // namespace engine
