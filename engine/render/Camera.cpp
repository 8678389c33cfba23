/*
 * Maps points between world and screen, builds the GL matrices and finds the cameras in use.
 * Constructor and destructor keep a process-wide list of cameras, which Main and AllCameras filter
 * afresh on each call. Projection goes from world to camera space, then to -1..1 across the view,
 * then to pixels; ScreenToWorldPoint runs these steps backwards and ScreenPointToRay builds on it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// Stays in the order the cameras were made: push_back adds at the end and std::erase keeps the
// order of the rest. The pointers are not owned.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps a point exactly on the camera plane from dividing by zero.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}

// Half the view's height at distance 1 in front of a perspective camera.
float TanHalf(float fieldOfViewDegrees) {
    return math::Tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
}

}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() { std::erase(Registry(), this); }

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

float Camera::Aspect() const {
    return PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()) : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 screen;
    WorldToScreenPoints(&world, &screen, 1);
    return screen;
}

void Camera::WorldToScreenPoints(const Vec3* world, Vec3* screen, size_t count) const {
    const Transform& t = transform();
    const Quat toLocal = t.Rotation().Inverse();
    const Vec3 eye = t.Position();
    const float aspect = Aspect();
    const float tanHalf = orthographic_ ? 0.0f : TanHalf(fieldOfView_);
    const float width = static_cast<float>(PixelWidth()), height = static_cast<float>(PixelHeight());
    for (size_t i = 0; i < count; ++i) {
        const Vec3 local = toLocal * (world[i] - eye);
        float nx, ny;
        if (orthographic_) {
            nx = local.x / (orthographicSize_ * aspect);
            // With size 5 on a screen 960 high, local y 2.5 gives ny 0.5 and a screen y of 720.
            ny = local.y / orthographicSize_;
        } else {
            const float z = SafeDepth(local.z);
            nx = local.x / (z * tanHalf * aspect);
            ny = local.y / (z * tanHalf);
        }
        // z is the true depth, not the one SafeDepth adjusted. Behind a perspective camera it is
        // negative and x and y come out mirrored, so check z before using them.
        screen[i] = {(nx + 1) * 0.5f * width, (ny + 1) * 0.5f * height, local.z};
    }
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Transform& t = transform();
    // At least 1, so a screen without size does not divide by zero.
    const float w = std::max(1, PixelWidth()), h = std::max(1, PixelHeight());
    const float nx = screen.x / w * 2 - 1, ny = screen.y / h * 2 - 1;
    const float aspect = Aspect();
    Vec3 local;
    if (orthographic_) {
        local = {nx * orthographicSize_ * aspect, ny * orthographicSize_, screen.z};
    } else {
        const float tanHalf = TanHalf(fieldOfView_);
        // The view widens with distance, so screen.z scales x and y too; at screen.z 0 every pixel
        // gives the camera's own position.
        local = {nx * tanHalf * aspect * screen.z, ny * tanHalf * screen.z, screen.z};
    }
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    // Orthographic rays run parallel, while perspective rays fan out from the eye. The latter need
    // a near distance other than 0, or onNear is the eye itself and gives no direction.
    Vec3 direction = orthographic_ ? transform().Forward() : (onNear - transform().Position()).Normalized();
    return {onNear, direction};
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Our cameras look along +Z; GL eye space looks down -Z.
    return Mat4::Scale({1, 1, -1}) * Mat4::Rotate(t.Rotation().Inverse()) * Mat4::Translate(-t.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic_) {
        const float hh = orthographicSize_, hw = orthographicSize_ * aspect;
        return Mat4::Orthographic(-hw, hw, -hh, hh, near_, far_);
    }
    return Mat4::Perspective(fieldOfView_, aspect, near_, far_);
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* c : Registry()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->object().CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // A plain sort could swap cameras of equal depth and so change which one draws on top.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

}  // namespace engine
