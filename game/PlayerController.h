#pragma once
// The ball: rolls to the cell the board names, accelerating to its speed cap
// and painting the cells it passes, squashes against the wall, plays the
// completion jump when the last cell is painted, and collects what it
// touches.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "game/level/GridPos.h"

namespace engine {
class ParticleEffect;
}
class BallData;
class BallSkin;

class PlayerController : public engine::Component {
public:
    float maxSpeed = 5.0f;
    float acceleration = 40.0f;

    BallSkin* skin = nullptr;
    // Thrown up over the ball when its roll paints the last cell.
    engine::ParticleEffect* confetti = nullptr;
    float speed = 0;
    engine::TaskHandle swipeMoveIenumerator;
    engine::TaskHandle currentIenumerator;
    engine::Vec3 rotation;

    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 p);
    engine::Vec3 Euler() const;
    void SetEuler(engine::Vec3 degrees);
    engine::Vec3 LocalScale() const;
    void SetLocalScale(engine::Vec3 s);
    GridPos LevelPosition() const { return levelPosition; }
    void SetLevelPosition(GridPos p) { levelPosition = p; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool moving) { isMoving = moving; }

    void Init(GridPos startingPosition);
    void MoveTo(GridPos finalLevelPosition, GridPos levelDirection);
    void ChangeSkin(const BallData& skinData);

    void OnTriggerEnter(engine::SceneObject& other) override;

    // The centre of a cell at the ball's height.
    static engine::Vec3 CellCentre(GridPos cell) { return {cell.x + 0.5f, 0.5f, cell.y + 0.5f}; }

private:
    engine::Task SwipeMove(engine::Vec3 finalPosition, GridPos finalLevelPosition, GridPos levelDirection);
    engine::Task MoveToPosition(engine::Vec3 finalPosition, GridPos finalLevelPosition, GridPos levelDirection);
    engine::Task Bounce(engine::Vec3 direction, engine::Vec3 position);
    engine::Task FinalJump();
    void Spin(engine::Vec3 offset, float distance);

    GridPos levelPosition;
    bool isMoving = false;
};
