/*
 * Lays out a level's board, sends the ball rolling when a swipe allows it, and tracks what is left
 * to paint and collect. InitLevel records the level first and then fills the cell tables, from
 * which the pickups are placed. After that PaintCell drives play: it collects what lies on the
 * cell, lays a tile and a splash, and raises the new progress. The lists of unpainted cells and
 * coins are each paired with a per-cell index table, and the two sides of a pair must change
 * together.
 */
#include "game/LevelController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "game/Coin.h"
#include "game/GameController.h"
#include "game/GameEvents.h"
#include "game/Key.h"
#include "game/level/LevelRoll.h"
#include "game/PlayerController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/EnvironmentController.h"
#include "theme/BallData.h"
#include "theme/ColorController.h"

using engine::Vec3;

namespace {

// The floor lies at height 0; painted tiles sit just above it so that the two surfaces do not
// share a plane.
constexpr float kPaintedTileHeight = 0.01f;
// Added to the tile's height, so a splash starts at 0.02.
constexpr float kSplashAboveTile = 0.01f;

// Above the centre of a cell, at `height`.
Vec3 OnCell(GridPos cell, float height) { return {cell.x + 0.5f, height, cell.y + 0.5f}; }

engine::SceneObject* TakeAt(const std::shared_ptr<Zandrel::Pool>& pool, Vec3 position) {
    if (!pool) return nullptr;
    // Placed before activation, so effects that play on activation start in place.
    return pool->GetPooledObject(Zandrel::PooledObjectSettings().SetPosition(position));
}

// A wall leaves out the faces it shares with the walls beside it: drawn,
// they would show as dark lines along the seams between the blocks' tops.
void ShapeWall(engine::SceneObject* wall, const RollerLevel& level, int x, int y) {
    auto* renderer = wall ? wall->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    const GridPos size = level.Size();
    auto isWall = [&](int cx, int cy) {
        // Cells off the board count as no wall, so the outer faces of the border stay drawn. The
        // range test has to come before the level is asked for the cell.
        return cx >= 0 && cy >= 0 && cx < size.x && cy < size.y && level.GetLevelCell(cx, cy) == RollerLevelCell::Wall;
    };
    // Board y runs along world z, so y + 1 is the forward side. A wall at (0, 0) with walls at (1,
    // 0) and (0, 1) hides its right and forward faces and keeps the left and back ones.
    unsigned hidden = 0;
    if (isWall(x + 1, y)) hidden |= engine::Mesh::kRight;
    if (isWall(x - 1, y)) hidden |= engine::Mesh::kLeft;
    if (isWall(x, y + 1)) hidden |= engine::Mesh::kForward;
    if (isWall(x, y - 1)) hidden |= engine::Mesh::kBack;
    // Set even when nothing is hidden, because a wall reused from the pool may still carry the
    // shape of its earlier place.
    renderer->SetMesh(engine::Mesh::Block(hidden));
}

// The component of a fresh copy out of `pool`; nullptr without a pool or a component.
template <class T>
T* TakeFrom(const std::shared_ptr<Zandrel::Pool>& pool) {
    engine::SceneObject* o = pool ? pool->GetPooledObject(true) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

bool LevelController::CanMove() {
    PlayerController* b = Ball();
    return b && !b->IsMoving();
}

const std::vector<GridPos>& LevelController::UnpaintedCells() {
    // Gives the returned reference something to refer to while there is no board.
    static const std::vector<GridPos> none;
    return instance ? instance->unpaintedCells : none;
}

const std::vector<Coin*>& LevelController::Coins() {
    static const std::vector<Coin*> none;
    return instance ? instance->coins : none;
}

// The splash pool is not looked up here: it depends on the ball skin, so ChangeBallSkin makes it.
void LevelController::Awake() {
    wallPool = Zandrel::PoolManager::GetPoolByName("wall");
    paintedCellPool = Zandrel::PoolManager::GetPoolByName("paintedCell");
    keysPool = Zandrel::PoolManager::GetPoolByName("keys");
    coinsPool = Zandrel::PoolManager::GetPoolByName("coins");
}

void LevelController::OnDestroy() {
    // The pools and the pickups go with the scene.
    currentLevel = nullptr;
    wallPool = paintedCellPool = coinsPool = keysPool = splashParticlePool = {};
    coins.clear();
    keyOnLevel = nullptr;
}

void LevelController::Start() {
    // The function is tested before the call, since calling an empty std::function throws.
    if (const BallData* skin = selectedBallSkin ? selectedBallSkin() : nullptr) {
        ChangeBallSkin(*skin);
    } else {
        // Without a skin the ball still needs a visual and the board a splash pool.
        engine::Log::Error("[LevelController] no ball skin is selected; the ball is shown without one");
        static const BallData blank;
        ChangeBallSkin(blank);
    }
}

void LevelController::ChangeBallSkin(const BallData& skinData) {
    LevelController* board = instance;
    if (!board) return;
    // The old pool goes before its successor is added under the same name.
    if (board->splashParticlePool) Zandrel::PoolManager::RemovePool(board->splashParticlePool);
    // Timers still pending for the old particles find no entry here and do nothing.
    board->splashHandouts.clear();
    board->splashParticlePool = Zandrel::PoolManager::AddPool(
        Zandrel::PoolSettings("Splash Particle", skinData.SplashParticleObject(), SPLASH_POOL_SIZE, true, nullptr));
    if (PlayerController* b = Ball()) b->ChangeSkin(skinData);
    ColorController::SetColors(skinData);
}

void LevelController::InitLevel(const RollerLevel& level) {
    LevelController* board = instance;
    if (!board) return;
    // Only the address is kept, so the level must outlive its use as the current one. It is set
    // before the steps below because CellIndex gives -1 without a level, and they use its result
    // as a table index.
    board->currentLevel = &level;
    board->InitField(level);
    board->InitUnpaintedCells(level);
    // Needs the list and the cell count that InitUnpaintedCells has just made.
    board->InitCoinsAndKeys(level);
    if (PlayerController* b = Ball()) b->Init(level.StartingPosition());
    Zandrel::BackgroundWavesBehavior::InitLevelBackground();
    // The scenery follows the board: a bigger board must not end up under it.
    EnvironmentController::OnLevelStarted({level.Size().x, level.Size().y});
}

void LevelController::InitField(const RollerLevel& level) {
    engine::Transform* field = levelField;
    if (!field) return;
    const GridPos size = level.Size();
    field->SetLocalScale({static_cast<float>(size.x), static_cast<float>(size.y), 1.0f});
    // Centres the field so that cell (0, 0) has its corner at the world origin: a 6 by 8 board is
    // centred at (3, 0, 4).
    field->SetPosition({size.x * 0.5f, 0.0f, size.y * 0.5f});
    // The floor's texture repeats once per cell: its uvs count cells.
    if (auto* floor = field->object().GetComponent<engine::MeshRenderer>(); floor && fieldMeshSize != size) {
        // Built only when the size differs from the last one, since the uvs depend on nothing else
        // that changes between levels.
        engine::Mesh quad = engine::Mesh::MakeQuad();
        quad.name = "floor " + std::to_string(size.x) + "x" + std::to_string(size.y);
        for (engine::Vec2& uv : quad.uv) uv = {uv.x * static_cast<float>(size.x), uv.y * static_cast<float>(size.y)};
        floor->SetMesh(std::make_shared<const engine::Mesh>(std::move(quad)));
        fieldMeshSize = size;
    }
}

void LevelController::InitUnpaintedCells(const RollerLevel& level) {
    const GridPos size = level.Size();
    unpaintedCells.clear();
    // Sized before the loop, because CellIndex also gives -1 for an index beyond this table. Walls
    // keep the -1 written here.
    unpaintedIndex.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), -1);
    // Kept the same size as unpaintedIndex, so the bound check in CellIndex holds for both tables.
    coinIndex.assign(unpaintedIndex.size(), -1);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (level.GetLevelCell(x, y) == RollerLevelCell::Wall) {
                ShapeWall(TakeAt(wallPool, OnCell({x, y}, 0.0f)), level, x, y);
            } else {
                // The list's size before the push is the index the cell is about to get.
                unpaintedIndex[static_cast<size_t>(CellIndex({x, y}))] = static_cast<int>(unpaintedCells.size());
                unpaintedCells.push_back({x, y});
            }
        }
    }
    // Stays fixed while the list shrinks, as the whole that PaintedShare divides by.
    unpaintedCellsAmountOverall = static_cast<int>(unpaintedCells.size());
}

void LevelController::InitCoinsAndKeys(const RollerLevel& level) {
    coins.clear();
    keyOnLevel = nullptr;
    const int id = GameController::CurrentLevelId();
    const int n = unpaintedCellsAmountOverall;
    int count;
    // With 57 floor cells, level id 3 gets 5 coins, id 10 gets 56 and id 35 gets 55. The last two
    // fill the floor apart from the starting cell, id 35 leaving one more cell for the key.
    if (id % 5 != 0) count = n / 10;
    else if (id % 7 != 0) count = n - 1;
    else count = n - 2;
    // A floor of fewer than 10 cells would otherwise round down to no coins.
    count = std::max(count, 1);

    // Shared by the coins and the key, so no two pickups land on one cell.
    std::vector<char> used(unpaintedIndex.size(), 0);
    int free = n;
    if (int start = CellIndex(level.StartingPosition()); start >= 0) {
        used[static_cast<size_t>(start)] = 1;
        // The starting cell takes no pickup. It lowers the count only if it is floor, because free
        // counts floor cells alone.
        if (unpaintedIndex[static_cast<size_t>(start)] >= 0) --free;
    }
    // Draws until an unused cell comes up. The count of cells still free
    // bounds the draws, so a board too small for its share of pickups gets
    // fewer of them instead of drawing for ever.
    auto drawFreeCell = [&]() {
        // Callers must test free > 0 first, as the loop has no other way to end.
        for (;;) {
            const GridPos cell = unpaintedCells[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(unpaintedCells.size())))];
            const auto i = static_cast<size_t>(CellIndex(cell));
            if (used[i]) continue;
            used[i] = 1;
            --free;
            return cell;
        }
    };
    for (int i = 0; i < count && free > 0; ++i) {
        const GridPos cell = drawFreeCell();
        Coin* coin = TakeFrom<Coin>(coinsPool);
        if (!coin) {
            engine::Log::Error("[LevelController] the \"coins\" pool gives no coin; the level has no more coins");
            break;
        }
        coin->Init(cell);
        coinIndex[static_cast<size_t>(CellIndex(cell))] = static_cast<int>(coins.size());
        coins.push_back(coin);
    }
    // Drawn after the coins, so on a level that has both, the key takes a cell they left over.
    if (id % 7 == 0 && free > 0) {
        const GridPos cell = drawFreeCell();
        if (Key* key = TakeFrom<Key>(keysPool)) {
            key->Init(cell);
            keyOnLevel = key;
        } else {
            engine::Log::Error("[LevelController] the \"keys\" pool gives no key; the level has none");
        }
    }
}

void LevelController::DisposeLevel() {
    LevelController* board = instance;
    if (!board) return;
    for (const auto* pool : {&board->wallPool, &board->paintedCellPool, &board->coinsPool, &board->keysPool})
        if (*pool) (*pool)->ReturnToPoolEverything(false);
    board->unpaintedCells.clear();
    // With the tables empty CellIndex gives -1 for every cell, so PaintCell, RemoveCoin and
    // IsUnpainted do nothing until the next InitLevel.
    board->ResetCellTables();
}

void LevelController::TryMovePlayer(IntVec3 direction) {
    if (GameController::IsLevelComplete()) return;
    if (!CurrentLevel() || !Ball()) return;
    // The swipe's world z is the board's y.
    const GridPos levelDirection{direction.x, direction.z};
    if (!CheckMovementDirection(levelDirection)) return;
    // Reached only when the roll can start, so a swipe against a wall leaves the panel open.
    if (Zandrel::SettingsPanel::IsPanelActive()) Zandrel::SettingsPanel::HidePanel(false);
    GameEvents::Raise(&GameEvents::onMove);
    const GridPos final = FindFinalMovementLevelPosition(levelDirection);
    Ball()->MoveTo(final, levelDirection);
    GameEvents::Raise(&GameEvents::onSwipe);
}

bool LevelController::CheckMovementDirection(GridPos levelDirection) {
    // No direction is no roll; the roll rule would never leave the ball's cell.
    const RollerLevel* level = CurrentLevel();
    if (!level || !Ball() || levelDirection == GridPos{}) return false;
    // The neighbouring cell alone decides: if it is floor, the roll covers at least one cell.
    return level->IsFloor(Ball()->LevelPosition() + levelDirection);
}

GridPos LevelController::FindFinalMovementLevelPosition(GridPos levelDirection) {
    const RollerLevel* level = CurrentLevel();
    // This fallback equals the real cell (0, 0), so callers check for a level and a ball
    // beforehand, as TryMovePlayer does.
    if (!level || !Ball()) return {};
    return RollDestination(*level, Ball()->LevelPosition(), levelDirection);
}

void LevelController::PaintCell(GridPos cellPosition) {
    LevelController* board = instance;
    if (!board) return;
    const int cell = board->CellIndex(cellPosition);
    // Walls and painted cells stop here, so rolling over a cell again adds no tile and no
    // progress.
    if (cell < 0 || board->unpaintedIndex[static_cast<size_t>(cell)] < 0) return;

    // Pickups are collected first, so their tallies are up to date when onProgressChanged is heard
    // below.
    if (board->keyOnLevel && board->keyOnLevel->Position() == cellPosition) CollectKey(*board->keyOnLevel);
    if (int c = board->coinIndex[static_cast<size_t>(cell)]; c >= 0)
        CollectCoin(*board->coins[static_cast<size_t>(c)]);

    const Vec3 tile = OnCell(cellPosition, kPaintedTileHeight);
    TakeAt(board->paintedCellPool, tile);
    board->SpawnSplash(tile);

    // Swap the last unpainted cell into this one's place: constant time.
    std::vector<GridPos>& cells = board->unpaintedCells;
    std::vector<int>& index = board->unpaintedIndex;
    // With cells A, B, C, D, painting B finds at = 1, copies D into slot 1, points D's index at 1
    // and drops the last slot, leaving A, D, C.
    const int at = index[static_cast<size_t>(cell)];
    const GridPos last = cells.back();
    cells[static_cast<size_t>(at)] = last;
    index[static_cast<size_t>(board->CellIndex(last))] = at;
    cells.pop_back();
    // Cleared last: when the painted cell is itself the last one, the line that re-points the
    // moved cell has just written to this same entry.
    index[static_cast<size_t>(cell)] = -1;

    // Raised after the removal, so the share already includes this cell.
    GameEvents::Raise(&GameEvents::onProgressChanged, PaintedShare());
}

void LevelController::SpawnSplash(Vec3 tilePosition) {
    engine::SceneObject* particle = TakeAt(splashParticlePool, tilePosition + Vec3{0, kSplashAboveTile, 0});
    if (!particle) return;
    // Each hand-out gets a new number. If a particle given out as 3 is given out again as 23
    // before its timer ends, timer 3 finds 23 in the map and leaves it active.
    const uint64_t serial = ++splashSerial;
    splashHandouts[particle] = serial;
    // The timer holds an ObjectRef instead of a bare pointer, because the particle may be
    // destroyed before it fires.
    Zandrel::Tween::DelayedCall(SPLASH_LIFETIME, [ref = engine::ObjectRef(particle), serial] {
        // Gone with a replaced pool, or handed out again since: not ours to end.
        engine::SceneObject* p = ref.Get();
        if (!p || !instance) return;
        auto it = instance->splashHandouts.find(p);
        if (it == instance->splashHandouts.end() || it->second != serial) return;
        p->SetActive(false);
    });
}

void LevelController::CollectKey(Key& key) {
    // The ball's touch and the painting of the cell can both report one key; this keeps it from
    // counting twice.
    if (key.Collected()) return;
    key.Collect();
    GameController::SetKeysCollected(GameController::KeysCollected() + 1);
    if (instance) instance->keyOnLevel = nullptr;
}

void LevelController::CollectCoin(Coin& coin) {
    if (coin.Collecting()) return;
    coin.Collect();
    GameController::SetCoinsCollected(GameController::CoinsCollected() + 1);
    RemoveCoin(&coin);
}

void LevelController::RemoveCoin(Coin* coin) {
    LevelController* board = instance;
    if (!coin || !board) return;
    // The coin is found through its cell, so its position must still be the one it was entered
    // under in coinIndex.
    const int cell = board->CellIndex(coin->Position());
    if (cell < 0) return;
    std::vector<Coin*>& coins = board->coins;
    std::vector<int>& index = board->coinIndex;
    const int at = index[static_cast<size_t>(cell)];
    // A coin already taken off, or a cell now listing another coin, changes nothing.
    if (at < 0 || coins[static_cast<size_t>(at)] != coin) return;
    // The same swap with the last entry as in PaintCell, with the removed coin's own entry again
    // cleared last.
    Coin* last = coins.back();
    coins[static_cast<size_t>(at)] = last;
    index[static_cast<size_t>(board->CellIndex(last->Position()))] = at;
    coins.pop_back();
    index[static_cast<size_t>(cell)] = -1;
}

void LevelController::FinishedMovement() {
    // The height falls as the floor fills: 1 on an unpainted board, 0.25 with 36 of 48 cells
    // painted, 0 when done.
    Zandrel::BackgroundWavesBehavior::ChangeBackgroundHeight(1.0f - PaintedShare());
}

// Also true without a board or after DisposeLevel, since the list is empty then too.
bool LevelController::CheckLevelComplition() { return UnpaintedCells().empty(); }

bool LevelController::IsUnpainted(GridPos cell) {
    if (!instance) return false;
    const int i = instance->CellIndex(cell);
    return i >= 0 && instance->unpaintedIndex[static_cast<size_t>(i)] >= 0;
}

float LevelController::PaintedShare() {
    const int overall = UnpaintedCellsAmountOverall();
    // A board without floor cells counts as fully painted, which also avoids dividing by zero.
    if (overall <= 0) return 1.0f;
    return static_cast<float>(overall - static_cast<int>(UnpaintedCells().size())) / static_cast<float>(overall);
}

int LevelController::CellIndex(GridPos cell) const {
    if (!currentLevel) return -1;
    const GridPos size = currentLevel->Size();
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return -1;
    // Column by column: on a 6 by 8 board cell (2, 3) has index 2 * 8 + 3 = 19.
    const size_t i = static_cast<size_t>(cell.x) * static_cast<size_t>(size.y) + static_cast<size_t>(cell.y);
    // The level can be set without its tables, or outlast them after DisposeLevel, so the index is
    // checked against the table as well.
    return i < unpaintedIndex.size() ? static_cast<int>(i) : -1;
}

void LevelController::ResetCellTables() {
    unpaintedIndex.clear();
    coinIndex.clear();
}
