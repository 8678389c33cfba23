#include "game/LevelController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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

constexpr float kPaintedTileHeight = 0.01f;
constexpr float kSplashAboveTile = 0.01f;

// Above the centre of a cell, at `height`.
Vec3 OnCell(GridPos cell, float height) { return {cell.x + 0.5f, height, cell.y + 0.5f}; }

engine::SceneObject* TakeAt(const std::shared_ptr<Zandrel::Pool>& pool, Vec3 position) {
    if (!pool) return nullptr;
    // Placed before activation, so effects that play on activation start in place.
    return pool->GetPooledObject(Zandrel::PooledObjectSettings().SetPosition(position));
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

void LevelController::ResetClassState() {
    currentLevel = nullptr;
    unpaintedCells.clear();
    unpaintedCellsAmountOverall = 0;
    coins.clear();
    keyOnLevel = nullptr;
    ResetCellTables();
    splashParticlePool = {};
    splashHandouts.clear();
    EnvironmentController::currentLevel.reset();  // a new scene's scenery waits for its first level
}

void LevelController::Awake() {
    wallPool = Zandrel::PoolManager::GetPoolByName("wall");
    paintedCellPool = Zandrel::PoolManager::GetPoolByName("paintedCell");
    keysPool = Zandrel::PoolManager::GetPoolByName("keys");
    coinsPool = Zandrel::PoolManager::GetPoolByName("coins");
}

void LevelController::OnDestroy() {
    if (!IsInstance()) return;
    currentLevel = nullptr;
    wallPool = paintedCellPool = coinsPool = keysPool = splashParticlePool = {};
    coins.clear();
    keyOnLevel = nullptr;
}

void LevelController::Start() {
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
    if (splashParticlePool) Zandrel::PoolManager::RemovePool(splashParticlePool);
    splashHandouts.clear();
    splashParticlePool = Zandrel::PoolManager::AddPool(
        Zandrel::PoolSettings("Splash Particle", skinData.SplashParticleObject(), SPLASH_POOL_SIZE, true, nullptr));
    if (PlayerController* b = Ball()) b->ChangeSkin(skinData);
    ColorController::SetColors(skinData);
}

void LevelController::InitLevel(const RollerLevel& level) {
    currentLevel = &level;
    InitField(level);
    InitUnpaintedCells(level);
    InitCoinsAndKeys(level);
    if (PlayerController* b = Ball()) b->Init(level.StartingPosition());
    Zandrel::BackgroundWavesBehavior::InitLevelBackground();
    // The scenery follows the board: a bigger board must not end up under it.
    EnvironmentController::OnLevelStarted({level.Size().x, level.Size().y});
}

void LevelController::InitField(const RollerLevel& level) {
    engine::Transform* field = LevelField();
    if (!field) return;
    const GridPos size = level.Size();
    field->SetLocalScale({static_cast<float>(size.x), static_cast<float>(size.y), 1.0f});
    field->SetPosition({size.x * 0.5f, 0.0f, size.y * 0.5f});
}

void LevelController::InitUnpaintedCells(const RollerLevel& level) {
    const GridPos size = level.Size();
    unpaintedCells.clear();
    unpaintedIndex.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), -1);
    coinIndex.assign(unpaintedIndex.size(), -1);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (level.GetLevelCell(x, y) == RollerLevelCell::Wall) {
                TakeAt(wallPool, OnCell({x, y}, 0.0f));
            } else {
                unpaintedIndex[static_cast<size_t>(CellIndex({x, y}))] = static_cast<int>(unpaintedCells.size());
                unpaintedCells.push_back({x, y});
            }
        }
    }
    unpaintedCellsAmountOverall = static_cast<int>(unpaintedCells.size());
}

void LevelController::InitCoinsAndKeys(const RollerLevel& level) {
    coins.clear();
    keyOnLevel = nullptr;
    const int id = GameController::CurrentLevelId();
    const int n = unpaintedCellsAmountOverall;
    int count;
    if (id % 5 != 0) count = n / 10;
    else if (id % 7 != 0) count = n - 1;
    else count = n - 2;
    count = std::max(count, 1);

    std::vector<char> used(unpaintedIndex.size(), 0);
    int free = n;
    if (int start = CellIndex(level.StartingPosition()); start >= 0) {
        used[static_cast<size_t>(start)] = 1;
        if (unpaintedIndex[static_cast<size_t>(start)] >= 0) --free;
    }
    // Draws until an unused cell comes up. The count of cells still free
    // bounds the draws, so a board too small for its share of pickups gets
    // fewer of them instead of drawing for ever.
    auto drawFreeCell = [&]() {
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
    for (const auto* pool : {&wallPool, &paintedCellPool, &coinsPool, &keysPool})
        if (*pool) (*pool)->ReturnToPoolEverything(false);
    unpaintedCells.clear();
    ResetCellTables();
}

void LevelController::TryMovePlayer(IntVec3 direction) {
    if (GameController::IsLevelComplete()) return;
    if (!currentLevel || !Ball()) return;
    const GridPos levelDirection{direction.x, direction.z};
    if (!CheckMovementDirection(levelDirection)) return;
    if (Zandrel::SettingsPanel::IsPanelActive()) Zandrel::SettingsPanel::HidePanel(false);
    GameEvents::onMove.Invoke();
    const GridPos final = FindFinalMovementLevelPosition(levelDirection);
    Ball()->MoveTo(final, levelDirection);
    GameEvents::onSwipe.Invoke();
}

bool LevelController::CheckMovementDirection(GridPos levelDirection) {
    // No direction is no roll; the roll rule would never leave the ball's cell.
    if (!currentLevel || !Ball() || levelDirection == GridPos{}) return false;
    return currentLevel->IsFloor(Ball()->LevelPosition() + levelDirection);
}

GridPos LevelController::FindFinalMovementLevelPosition(GridPos levelDirection) {
    return RollDestination(*currentLevel, Ball()->LevelPosition(), levelDirection);
}

void LevelController::PaintCell(GridPos cellPosition) {
    const int cell = CellIndex(cellPosition);
    if (cell < 0 || unpaintedIndex[static_cast<size_t>(cell)] < 0) return;

    if (keyOnLevel && keyOnLevel->Position() == cellPosition) CollectKey(*keyOnLevel);
    if (int c = coinIndex[static_cast<size_t>(cell)]; c >= 0) CollectCoin(*coins[static_cast<size_t>(c)]);

    const Vec3 tile = OnCell(cellPosition, kPaintedTileHeight);
    TakeAt(paintedCellPool, tile);
    SpawnSplash(tile);

    // Swap the last unpainted cell into this one's place: constant time.
    const int at = unpaintedIndex[static_cast<size_t>(cell)];
    const GridPos last = unpaintedCells.back();
    unpaintedCells[static_cast<size_t>(at)] = last;
    unpaintedIndex[static_cast<size_t>(CellIndex(last))] = at;
    unpaintedCells.pop_back();
    unpaintedIndex[static_cast<size_t>(cell)] = -1;

    GameEvents::onProgressChanged.Invoke(PaintedShare());
}

void LevelController::SpawnSplash(Vec3 tilePosition) {
    engine::SceneObject* particle = TakeAt(splashParticlePool, tilePosition + Vec3{0, kSplashAboveTile, 0});
    if (!particle) return;
    const uint64_t serial = ++splashSerial;
    splashHandouts[particle] = serial;
    Zandrel::Tween::DelayedCall(SPLASH_LIFETIME, [ref = engine::ObjectRef(particle), serial] {
        // Gone with a replaced pool, or handed out again since: not ours to end.
        engine::SceneObject* p = ref.Get();
        if (!p) return;
        auto it = splashHandouts.find(p);
        if (it == splashHandouts.end() || it->second != serial) return;
        p->SetActive(false);
    });
}

void LevelController::CollectKey(Key& key) {
    if (key.Collected()) return;
    key.Collect();
    GameController::SetKeysCollected(GameController::KeysCollected() + 1);
    keyOnLevel = nullptr;
}

void LevelController::CollectCoin(Coin& coin) {
    if (coin.Collecting()) return;
    coin.Collect();
    GameController::SetCoinsCollected(GameController::CoinsCollected() + 1);
    RemoveCoin(&coin);
}

void LevelController::RemoveCoin(Coin* coin) {
    if (!coin) return;
    const int cell = CellIndex(coin->Position());
    if (cell < 0) return;
    const int at = coinIndex[static_cast<size_t>(cell)];
    if (at < 0 || coins[static_cast<size_t>(at)] != coin) return;
    Coin* last = coins.back();
    coins[static_cast<size_t>(at)] = last;
    coinIndex[static_cast<size_t>(CellIndex(last->Position()))] = at;
    coins.pop_back();
    coinIndex[static_cast<size_t>(cell)] = -1;
}

void LevelController::FinishedMovement() {
    Zandrel::BackgroundWavesBehavior::ChangeBackgroundHeight(1.0f - PaintedShare());
}

bool LevelController::CheckLevelComplition() { return unpaintedCells.empty(); }

bool LevelController::IsUnpainted(GridPos cell) {
    const int i = CellIndex(cell);
    return i >= 0 && unpaintedIndex[static_cast<size_t>(i)] >= 0;
}

float LevelController::PaintedShare() {
    if (unpaintedCellsAmountOverall <= 0) return 1.0f;
    return static_cast<float>(unpaintedCellsAmountOverall - static_cast<int>(unpaintedCells.size())) /
           static_cast<float>(unpaintedCellsAmountOverall);
}

int LevelController::CellIndex(GridPos cell) {
    if (!currentLevel) return -1;
    const GridPos size = currentLevel->Size();
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return -1;
    const size_t i = static_cast<size_t>(cell.x) * static_cast<size_t>(size.y) + static_cast<size_t>(cell.y);
    return i < unpaintedIndex.size() ? static_cast<int>(i) : -1;
}

void LevelController::ResetCellTables() {
    unpaintedIndex.clear();
    coinIndex.clear();
}
