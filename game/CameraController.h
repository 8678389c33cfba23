#pragma once
// Places the scene's camera so the board of each level fits the screen's
// width. The camera's tilt, projection and vertical field of view are
// authored and left alone.
//
// Any screen: the framing is done again whenever the screen changes size
// (the horizontal field of view follows the new aspect), and where the
// board would reach into the parts of the screen the HUD stands on (the
// free area the UI hands down), the camera backs off along its viewing
// line and slides until the board fits the free area and clears the
// obstacles (buttons standing out from a side). On a screen of the phone
// shape the framing was made for (9:16) a board that fits already keeps
// the framing above exactly; on any other (landscape, taller or wider) the
// board is centred in the free area and brought as close as it leaves
// room for, with more air round it.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
}
class EnvironmentSkin;
class RollerLevel;

class CameraController : public engine::SceneSingleton<CameraController> {
public:
    float hfov = 0;  // radians, fixed when the controller wakes and on every resize

    // A wall hit's nudge: how far (units) and how long (seconds).
    static constexpr float NUDGE_DISTANCE = 0.09f;
    static constexpr float NUDGE_TIME = 0.18f;

    static engine::Camera* MainCamera() { return instance ? instance->mainCamera : nullptr; }
    static void SetMainCamera(engine::Camera* camera) {
        if (instance) instance->mainCamera = camera;
    }
    static engine::Vec3 Position();
    static void SetPosition(engine::Vec3 p);
    static engine::Vec3 Forward();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void InitLevel(const RollerLevel& level);
    // The part of the screen (pixels) the board may use, an empty rectangle
    // being the whole screen, and the places inside it the board must not
    // reach. Frames the board again when they change.
    static void SetFreeArea(engine::Rect pixels, std::vector<engine::Rect> obstaclePixels = {});
    // The phone shape (width / height) the framing above was made for.
    static constexpr float AUTHORED_ASPECT = 9.0f / 16.0f;
    // The screen is of another shape: a board in a free area is centred in
    // it and made as large as it leaves room for.
    static bool FramedOnPurpose();
    // A short push of the view along `direction` that settles back.
    static void Nudge(engine::Vec3 direction);

private:
    void Frame();
    void KeepBoardInFreeArea(float distance);
    // Props that would stand behind the HUD's parts or in front of the board are switched off.
    void ClearScenery();
    void OnResized();

    engine::Camera* mainCamera = nullptr;
    int framedColumns = 0, framedRows = 0;
    // Fractions of the screen; the whole screen when width is 0.
    engine::Rect freeArea;
    std::vector<engine::Rect> obstacles;  // fractions of the screen
    engine::Vec3 restPosition;
    engine::Vec3 nudgeDirection;
    double nudgeStart = -1;
    engine::Subscriptions subscriptions;
    engine::Ref<EnvironmentSkin> clearedEnvironment;  // the scenery ClearScenery last went through
};
