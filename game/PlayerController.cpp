/*
 * Moves the ball one roll at a time with coroutines that advance frame by frame. MoveTo starts
 * SwipeMove, which waits for MoveToPosition to roll and paint, then plays either the squash or the
 * completion sequence. isMoving marks the ball as busy, and the roll and the final jump also read
 * it as a signal to stop. levelPosition holds the destination from the start of a roll, while the
 * transform catches up. The skin must be set before Init or MoveTo, as both call it directly.
 */
#include "game/PlayerController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "framework/access/Accessibility.h"
#include "game/CameraController.h"
#include "game/Coin.h"
#include "game/GameController.h"
#include "game/GameEvents.h"
#include "game/Key.h"
#include "game/LevelController.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"

using engine::Vec3;

namespace {

constexpr float kBounceDuration = 0.15f;
// Degrees of spin per unit rolled by a ball of radius 0.5.
constexpr float kDegreesPerUnit = 360.0f / engine::Mathf::PI;

}  // namespace

Vec3 PlayerController::Position() const { return transform().Position(); }
void PlayerController::SetPosition(Vec3 p) { transform().SetPosition(p); }
Vec3 PlayerController::Euler() const { return transform().EulerAngles(); }
void PlayerController::SetEuler(Vec3 degrees) { transform().SetEulerAngles(degrees); }
Vec3 PlayerController::LocalScale() const { return transform().LocalScale(); }
void PlayerController::SetLocalScale(Vec3 s) { transform().SetLocalScale(s); }

// Stops both the outer sequence and the step it waits on before placing the ball, so no leftover
// roll moves it off the start. The starting cell is painted here because a roll does not paint the
// cell it leaves.
void PlayerController::Init(GridPos startingPosition) {
    isMoving = false;
    skin->DisableTrail();
    currentIenumerator.Stop();
    swipeMoveIenumerator.Stop();
    levelPosition = startingPosition;
    SetPosition(CellCentre(startingPosition));
    LevelController::PaintCell(startingPosition);
}

void PlayerController::MoveTo(GridPos finalLevelPosition, GridPos levelDirection) {
    const Vec3 finalPosition = CellCentre(finalLevelPosition);
    isMoving = true;
    skin->EnableTrail();
    // The first step builds the cell list from the cell the ball leaves, so
    // the destination is recorded only afterwards.
    swipeMoveIenumerator = StartTask(SwipeMove(finalPosition, finalLevelPosition, levelDirection));
    levelPosition = finalLevelPosition;
}

engine::Task PlayerController::SwipeMove(Vec3 finalPosition, GridPos finalLevelPosition, GridPos levelDirection) {
    const Vec3 direction = (finalPosition - Position()).Normalized();
    co_await MoveToPosition(finalPosition, finalLevelPosition, levelDirection).Tracked(currentIenumerator);
    // The destination has to be painted before the completion check, or the roll that finishes the
    // level would not count.
    LevelController::PaintCell(finalLevelPosition);
    LevelController::FinishedMovement();
    if (!LevelController::CheckLevelComplition()) {
        // Cleared before the squash, so IsMoving already reports a free ball while it plays. On
        // completion it stays set to the end, since FinalJump stops once it is false.
        isMoving = false;
        CameraController::Nudge(direction);
        co_await Bounce(direction, finalPosition).Tracked(currentIenumerator);
        co_return;
    }
    if (confetti && !Zandrel::Accessibility::ReducedMotion()) {
        confetti->transform().SetPosition(Position() + Vec3{0, 0.6f, 0});
        confetti->Play();
    }
    co_await Bounce({0, -1, 0}, Position()).Tracked(currentIenumerator);
    co_await FinalJump().Tracked(currentIenumerator);
    GameEvents::Raise(&GameEvents::onWin);
    co_await Bounce({0, -1, 0}, Position()).Tracked(currentIenumerator);
    GameController::FinishLevel(false);
    isMoving = false;
}

engine::Task PlayerController::MoveToPosition(Vec3 finalPosition, GridPos finalLevelPosition,
                                              GridPos levelDirection) {
    // The cells between the ball and the destination, in the order it meets them.
    std::vector<GridPos> cellsToPaint;
    // levelPosition must still be the cell being left. A roll runs along one axis, so one gap is
    // 0: from (2, 3) to (6, 3) gives 4 and queues x 3, 4 and 5. SwipeMove paints the destination.
    const GridPos gap = finalLevelPosition - levelPosition;
    const int cells = std::abs(gap.x) + std::abs(gap.y);
    cellsToPaint.reserve(cells > 0 ? static_cast<size_t>(cells - 1) : 0);
    for (int k = 1; k < cells; ++k)
        cellsToPaint.push_back({levelPosition.x + k * levelDirection.x, levelPosition.y + k * levelDirection.y});
    // Cells are painted front first: the further a cell lies from the
    // destination, the longer its corner's distance to it, so once one cell
    // is not yet due none behind it is either. `next` is the first unpainted.
    size_t next = 0;

    speed = 0;
    if (!isMoving) co_return;
    co_await engine::NextFrame();

    for (;;) {
        const float dt = engine::Time::DeltaTime();
        // With the default 40 and 5 the cap is reached after 0.125 seconds, in the eighth frame at
        // 60 frames a second.
        if (speed < maxSpeed) {
            speed += dt * acceleration;
            if (speed > maxSpeed) speed = maxSpeed;
        }
        const Vec3 offset = finalPosition - Position();
        const float remaining = offset.Magnitude();
        // A cell is due once the ball is nearer the destination than the
        // cell's floor corner is; the corner, not the centre, makes the
        // moment depend on the roll's direction.
        while (next < cellsToPaint.size()) {
            const GridPos c = cellsToPaint[next];
            // Rolling to (6, 3), cell (3, 3) is due within 3.57 units, with the ball near x 2.93,
            // just before it enters. Rolling the other way to (2, 3), cell (5, 3) is due within
            // 2.60 units, near x 5.10, just before it leaves.
            const Vec3 corner{static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)};
            if (!(remaining < (finalPosition - corner).Magnitude())) break;
            ++next;
            LevelController::PaintCell(c);
        }
        const float step = speed * dt;
        if (remaining > step) {
            SetPosition(Position() + offset.Normalized() * step);
            if (skin->ShouldRotate()) Spin(offset, step);
            if (!isMoving) co_return;
            co_await engine::NextFrame();
            continue;
        }
        SetPosition(finalPosition);
        speed = 0;
        if (skin->ShouldRotate()) Spin(offset, remaining);
        // A long frame can arrive with cells not yet due. Rolling to (2, 3), cell (3, 3) is due
        // only within 0.87 units, so a step of 1 from 0.9 away would miss it.
        if (isMoving)
            for (; next < cellsToPaint.size(); ++next) LevelController::PaintCell(cellsToPaint[next]);
        co_return;
    }
}

void PlayerController::Spin(Vec3 offset, float distance) {
    const Vec3 u = offset.Normalized();
    Vec3 axis;
    if (u.x >= 0.5f) axis = {0, 0, -1};
    else if (u.x <= -0.5f) axis = {0, 0, 1};
    else if (u.z >= 0.5f) axis = {1, 0, 0};
    else if (u.z <= -0.5f) axis = {-1, 0, 0};
    // A ball of radius 0.5 has a circumference of pi, so rolling one cell adds about 114.6
    // degrees.
    rotation += axis * kDegreesPerUnit * distance;
    SetEuler(rotation);
}

engine::Task PlayerController::Bounce(Vec3 direction, Vec3 position) {
    const Vec3 scaleDirection{std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)};
    const float duration = kBounceDuration;
    float time = 0;
    co_await engine::NextFrame();
    for (;;) {
        time += engine::Time::DeltaTime();
        const float u = time / duration;
        // tri rises from 0 to 0.5 at half time and falls back. At the peak the scale along the
        // direction is 0.75 and the centre is 0.125 further on, so with a radius of 0.5 the
        // leading side stays against the wall or floor.
        const float tri = u < 0.5f ? u : 1.0f - u;
        SetLocalScale(Vec3::One() - scaleDirection * tri / 2.0f);
        SetPosition(position + (direction * tri / 2.0f) / 2.0f);
        if (!(time < duration)) break;
        co_await engine::NextFrame();
    }
    SetLocalScale(Vec3::One());
}

engine::Task PlayerController::FinalJump() {
    float jumpSpeed = 0;
    float jumpAcceleration = 20;
    const float g = 98.1f;
    const Vec3 jumpDirection{0, 1, 0};
    co_await engine::NextFrame();
    for (;;) {
        const float dt = engine::Time::DeltaTime();
        jumpSpeed += jumpAcceleration * dt;
        // The acceleration itself falls, from 20 through 0 after about 0.2 seconds. With short
        // frames the ball peaks about 0.55 units up after 0.41 seconds and is back down after
        // 0.61.
        jumpAcceleration -= g * dt;
        SetPosition(Position() + jumpDirection * jumpSpeed * dt);
        if (isMoving && Position().y > 0.5f) {
            co_await engine::NextFrame();
            continue;
        }
        const Vec3 p = Position();
        SetPosition({p.x, 0.5f, p.z});
        skin->DisableTrail();
        co_return;
    }
}

void PlayerController::ChangeSkin(const BallData& skinData) {
    engine::Scene& s = scene();
    if (skin) s.Destroy(&skin->object());
    skin = nullptr;
    if (engine::SceneObject* visual = s.Instantiate(skinData.BallObject(), &object())) {
        skin = visual->GetComponent<BallSkin>();
        if (!skin) {
            engine::Log::Error("Ball skin template '" + skinData.BallObject() + "' has no BallSkin on its root");
            skin = visual->AddComponent<BallSkin>();
        }
    } else {
        // The ball keeps rolling without a look rather than failing on its next move.
        skin = s.CreateObject("Missing Ball Skin", &object())->AddComponent<BallSkin>();
    }
    engine::Transform& t = skin->transform();
    t.SetLocalPosition(Vec3::Zero());
    t.SetLocalEulerAngles(Vec3::Zero());
    t.SetLocalScale(Vec3::One());
    skin->Init(skinData);
    // Spin writes the whole of rotation to the transform, so both are cleared together; otherwise
    // the next roll would jump back to the old angles.
    rotation = Vec3::Zero();
    SetEuler(Vec3::Zero());
}

void PlayerController::OnTriggerEnter(engine::SceneObject& other) {
    if (other.CompareTag("Key")) {
        if (Key* key = other.GetComponent<Key>()) LevelController::CollectKey(*key);
    } else if (other.CompareTag("Coin")) {
        // Raised before the coin is collected, and also for a tagged object without a Coin
        // component.
        GameEvents::Raise(&GameEvents::onCoinTouched);
        if (Coin* coin = other.GetComponent<Coin>()) LevelController::CollectCoin(*coin);
    }
}
