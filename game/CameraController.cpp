#include "game/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/access/Accessibility.h"
#include "game/CameraFraming.h"
#include "game/SceneryClearance.h"
#include "theme/EnvironmentController.h"
#include "game/level/RollerLevel.h"

engine::Vec3 CameraController::Position() {
    return instance ? instance->transform().Position() : engine::Vec3{};
}

void CameraController::SetPosition(engine::Vec3 p) {
    if (!instance) return;
    instance->transform().SetPosition(p);
    instance->restPosition = p;
    instance->nudgeStart = -1;
}

engine::Vec3 CameraController::Forward() {
    return instance ? instance->transform().Forward() : engine::Vec3::Forward();
}

void CameraController::Awake() {
    mainCamera = object().GetComponent<engine::Camera>();
    hfov = mainCamera ? HorizontalFieldOfView(mainCamera->FieldOfView(), mainCamera->Aspect()) : 0.0f;
    subscriptions.Add(engine::Screen::onResized, [this](int, int) { OnResized(); });
}

void CameraController::OnResized() {
    if (!IsInstance() || !mainCamera) return;
    // The aspect has changed with the screen, so the angle must be refreshed before Frame uses it.
    hfov = HorizontalFieldOfView(mainCamera->FieldOfView(), mainCamera->Aspect());
    Frame();
}

void CameraController::OnDestroy() {
    subscriptions.Clear();
    mainCamera = nullptr;
}

void CameraController::InitLevel(const RollerLevel& level) {
    if (!instance) return;
    instance->framedColumns = level.Size().x;
    instance->framedRows = level.Size().y;
    instance->Frame();
}

void CameraController::SetFreeArea(engine::Rect pixels, std::vector<engine::Rect> obstaclePixels) {
    CameraController* camera = instance;
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    auto share = [&](engine::Rect r) {
        return r.width > 0 && r.height > 0 && w > 0 && h > 0
                   ? engine::Rect{r.x / w, r.y / h, r.width / w, r.height / h}
                   : engine::Rect{};
    };
    std::vector<engine::Rect> shares;
    for (const engine::Rect& r : obstaclePixels) shares.push_back(share(r));
    if (share(pixels) == camera->freeArea && shares == camera->obstacles) return;
    camera->freeArea = share(pixels);
    camera->obstacles = std::move(shares);
    camera->Frame();
}

void CameraController::Frame() {
    if (!IsInstance() || framedColumns <= 0) return;
    const CameraFraming framing = FrameBoard(framedColumns, framedRows, Forward(), hfov);
    if (mainCamera) mainCamera->SetOrthographicSize(framing.orthographicSize);
    SetPosition(framing.position);
    KeepBoardInFreeArea(framing.distance);
    ClearScenery();
}

static bool BoardOnScreen(const engine::Camera& camera, int columns, int rows, engine::Rect& out);

void CameraController::ClearScenery() {
    EnvironmentSkin* environment = EnvironmentController::CurrentEnvironment();
    if (!IsInstance() || !mainCamera || !environment || obstacles.empty()) return;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // A little air round each part, so nothing peeks out from behind its edge.
    const float air = 0.02f * std::min(w, h);
    std::vector<engine::Rect> hud;
    for (const engine::Rect& o : obstacles)
        hud.push_back({o.x * w - air, o.y * h - air, o.width * w + 2 * air, o.height * h + 2 * air});
    // Nor may a prop stand in front of the board.
    if (engine::Rect board; BoardOnScreen(*mainCamera, framedColumns, framedRows, board)) hud.push_back(board);
    KeepPropsOutOf(hud, *mainCamera, *environment);
    clearedEnvironment = environment;
}

// The board's box (floor to wall tops, half a cell up) seen from where the camera stands,
// in pixels; false when a corner is behind the camera.
static bool BoardOnScreen(const engine::Camera& camera, int columns, int rows, engine::Rect& out) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 sets bits 0 and 2, giving (columns, 0, rows).
        const engine::Vec3 corner{(i & 1) ? static_cast<float>(columns) : 0.0f, (i & 2) ? 0.5f : 0.0f,
                                  (i & 4) ? static_cast<float>(rows) : 0.0f};
        const engine::Vec3 p = camera.WorldToScreenPoint(corner);
        // A point behind the camera has no usable projection, so the whole box is given up.
        if (p.z <= 0) return false;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The part of `area` left by an obstacle standing into it: cut off along
// the side that leaves a board of `board`'s shape the most room.
static engine::Rect AroundObstacle(engine::Rect area, engine::Rect o, float air, const engine::Rect& board) {
    o = {o.x - air, o.y - air, o.width + 2 * air, o.height + 2 * air};
    if (!(o.x < area.x + area.width && area.x < o.x + o.width && o.y < area.y + area.height && area.y < o.y + o.height))
        return area;
    const float right = area.x + area.width, top = area.y + area.height;
    const engine::Rect cuts[] = {
        {o.x + o.width, area.y, right - (o.x + o.width), area.height},  // keep what is right of it
        {area.x, area.y, o.x - area.x, area.height},                    // left of it
        {area.x, o.y + o.height, area.width, top - (o.y + o.height)},   // above it
        {area.x, area.y, area.width, o.y - area.y},                     // below it
    };
    engine::Rect best = area;
    float bestRoom = 0;
    for (const engine::Rect& cut : cuts) {
        if (cut.width <= 0 || cut.height <= 0) continue;
        const float room = std::min(cut.width / board.width, cut.height / board.height);
        if (room > bestRoom) {
            bestRoom = room;
            best = cut;
        }
    }
    return best;
}

bool CameraController::FramedOnPurpose() {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    return h > 0 && std::fabs(w / h - AUTHORED_ASPECT) > 0.01f * AUTHORED_ASPECT;
}

void CameraController::KeepBoardInFreeArea(float distance) {
    if (!mainCamera || mainCamera->Orthographic()) return;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Off the phone shape the framing was made for (landscape, taller or
    // wider phones), the board is centred in the free area and as large as
    // it leaves room for, with more air round it.
    const bool onPurpose = freeArea.width > 0 && FramedOnPurpose();
    // Inside a free area handed down, a little air between the board and its edges.
    const float air = freeArea.width > 0 ? (onPurpose ? 0.05f : 0.025f) * std::min(w, h) : 0.0f;
    engine::Rect area = freeArea.width > 0
                            ? engine::Rect{freeArea.x * w + air, freeArea.y * h + air,
                                           freeArea.width * w - 2 * air, freeArea.height * h - 2 * air}
                            : engine::Rect{0, 0, w, h};
    engine::Transform& t = transform();
    const float tanHalf = engine::math::Tan(mainCamera->FieldOfView() * engine::Mathf::Deg2Rad * 0.5f);
    const float obstacleAir = onPurpose ? air / 2 : 0.0f;
    if (onPurpose) {
        engine::Rect board;
        if (!BoardOnScreen(*mainCamera, framedColumns, framedRows, board)) return;
        for (const engine::Rect& o : obstacles)
            area = AroundObstacle(area, {o.x * w, o.y * h, o.width * w, o.height * h}, air, board);
    }
    auto blocked = [&](const engine::Rect& board) {
        for (const engine::Rect& o : obstacles) {
            const engine::Rect r{o.x * w - obstacleAir, o.y * h - obstacleAir, o.width * w + 2 * obstacleAir,
                                 o.height * h + 2 * obstacleAir};
            if (board.x < r.x + r.width && r.x < board.x + board.width && board.y < r.y + r.height &&
                r.y < board.y + board.height)
                return true;
        }
        return false;
    };
    // Each pass backs off by the share the board overflows (a step more while
    // it reaches an obstacle) and slides its middle onto the area's middle; a
    // few passes settle the perspective. Framed on purpose, a pass also comes
    // closer while the board has room to grow, until an obstacle is met.
    bool metObstacle = false;
    for (int pass = 0; pass < 40; ++pass) {
        engine::Rect board;
        if (!BoardOnScreen(*mainCamera, framedColumns, framedRows, board)) return;
        const bool inside = board.x >= area.x - 0.5f && board.y >= area.y - 0.5f &&
                            board.x + board.width <= area.x + area.width + 0.5f &&
                            board.y + board.height <= area.y + area.height + 0.5f;
        const bool clear = !blocked(board);
        metObstacle = metObstacle || (inside && !clear);
        const float room = std::min(area.width / board.width, area.height / board.height);
        const bool centred = std::fabs(board.Center().x - area.Center().x) < 1.0f &&
                             std::fabs(board.Center().y - area.Center().y) < 1.0f;
        const bool full = metObstacle || room < 1.03f;
        if (inside && clear && (!onPurpose || (centred && full))) break;
        // A little room to spare so the passes land inside rather than on the edge.
        const float overflow = std::max(board.width / area.width, board.height / area.height) * 1.02f;
        float grow = std::max(inside ? 1.0f : overflow, clear ? 1.0f : 1.03f);
        if (onPurpose && inside && clear && !full) grow = 1.0f / std::min(room / 1.01f, 1.25f);
        const float unitsPerPixel = 2.0f * distance * tanHalf / h;
        const engine::Vec3 slide = t.Right() * ((board.Center().x - area.Center().x) * unitsPerPixel) +
                                   t.Up() * ((board.Center().y - area.Center().y) * unitsPerPixel);
        const engine::Vec3 back = t.Forward() * (-(grow - 1.0f) * distance);
        distance *= grow;
        t.SetPosition(t.Position() + slide + back);
    }
    restPosition = t.Position();
}

void CameraController::Nudge(engine::Vec3 direction) {
    // The bump of the view is motion for its own sake.
    if (!instance || Zandrel::Accessibility::ReducedMotion()) return;
    instance->nudgeDirection = direction;
    instance->nudgeStart = engine::Time::TimeSinceStart();
}

void CameraController::LateUpdate() {
    if (!IsInstance()) return;
    // A new environment put in since the board was framed (the store's) is cleared before it is drawn.
    if (EnvironmentController::CurrentEnvironment() != clearedEnvironment.Get()) ClearScenery();
    if (nudgeStart < 0) return;
    const float u = static_cast<float>((engine::Time::TimeSinceStart() - nudgeStart) / NUDGE_TIME);
    if (u >= 1) {
        transform().SetPosition(restPosition);
        nudgeStart = -1;
        return;
    }
    // Out fast, back slowly: a bump, not a wobble.
    const float amount = u < 0.25f ? u / 0.25f : 1.0f - (u - 0.25f) / 0.75f;
    transform().SetPosition(restPosition + nudgeDirection * (NUDGE_DISTANCE * amount * amount));
}
