#pragma once
// The board of the level being played: walls and painted tiles from pools,
// the floor cells still to paint, coins and the key, the roll a swipe asks
// for, and the ball skin applied to ball, splash pool and palette.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "game/IntVec3.h"
#include "game/level/GridPos.h"
#include "game/level/RollerLevel.h"

namespace engine {
class Transform;
}
namespace Zandrel {
class Pool;
}
class BallData;
class Coin;
class Key;
class PlayerController;

class LevelController : public engine::SceneSingleton<LevelController> {
public:
    static constexpr float SPLASH_LIFETIME = 2.0f;
    static constexpr int SPLASH_POOL_SIZE = 20;

    // Authored.
    PlayerController* ball = nullptr;
    engine::Transform* levelField = nullptr;

    // Asked when the scene starts for the ball skin to apply before the first
    // level. The store, a layer above, answers it (it knows the selection):
    // the scene's builder sets it. No answer, or nullptr, gives a blank skin
    // with an error line.
    std::function<const BallData*()> selectedBallSkin;

    // The board of the level being played; each scene's controller starts
    // with none.
    std::shared_ptr<Zandrel::Pool> wallPool;
    std::shared_ptr<Zandrel::Pool> paintedCellPool;
    std::shared_ptr<Zandrel::Pool> coinsPool;
    std::shared_ptr<Zandrel::Pool> keysPool;
    std::shared_ptr<Zandrel::Pool> splashParticlePool;
    // In the order cells were laid out (column by column) until painting
    // starts; a painted cell leaves by swapping with the last one.
    std::vector<GridPos> unpaintedCells;
    int unpaintedCellsAmountOverall = 0;
    std::vector<Coin*> coins;
    Key* keyOnLevel = nullptr;

    // The same, read class-wide: empty while there is no board.
    static const std::vector<GridPos>& UnpaintedCells();
    static int UnpaintedCellsAmountOverall() { return instance ? instance->unpaintedCellsAmountOverall : 0; }
    static const std::vector<Coin*>& Coins();
    static Key* KeyOnLevel() { return instance ? instance->keyOnLevel : nullptr; }

    static PlayerController* Ball() { return instance ? instance->ball : nullptr; }
    static engine::Transform* LevelField() { return instance ? instance->levelField : nullptr; }
    static const RollerLevel* CurrentLevel() { return instance ? instance->currentLevel : nullptr; }
    static void SetCurrentLevel(const RollerLevel* level) {
        if (instance) instance->currentLevel = level;
    }
    static bool CanMove();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void InitLevel(const RollerLevel& level);
    static void DisposeLevel();
    static void TryMovePlayer(IntVec3 direction);
    static bool CheckMovementDirection(GridPos levelDirection);
    static GridPos FindFinalMovementLevelPosition(GridPos levelDirection);
    static void PaintCell(GridPos cellPosition);
    static void RemoveCoin(Coin* coin);
    // Collect the pickup and count it, unless it is being collected already;
    // the ball's touch and the painting of its cell both come here.
    static void CollectKey(Key& key);
    static void CollectCoin(Coin& coin);
    static void FinishedMovement();
    static bool CheckLevelComplition();
    static void ChangeBallSkin(const BallData& skinData);

    // Whether the floor cell is still to be painted (false off the board).
    static bool IsUnpainted(GridPos cell);
    // Painted share of the floor, 0..1.
    static float PaintedShare();

private:
    GridPos fieldMeshSize{0, 0};  // the cells the floor's uvs count
    void InitField(const RollerLevel& level);
    void InitUnpaintedCells(const RollerLevel& level);
    void InitCoinsAndKeys(const RollerLevel& level);
    void SpawnSplash(engine::Vec3 tilePosition);
    // Index of a cell in the per-cell tables, or -1 off the board.
    int CellIndex(GridPos cell) const;
    void ResetCellTables();

    const RollerLevel* currentLevel = nullptr;
    // Per cell: its index in unpaintedCells, or -1 once painted or a wall.
    std::vector<int> unpaintedIndex;
    // Per cell: its coin's index in `coins`, or -1.
    std::vector<int> coinIndex;
    // Per splash particle: its latest hand-out, so a timer from an earlier
    // hand-out leaves a particle the pool has given out again alone.
    std::unordered_map<const engine::SceneObject*, uint64_t> splashHandouts;
    uint64_t splashSerial = 0;
};
