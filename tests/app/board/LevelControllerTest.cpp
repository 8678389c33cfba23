#include <set>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/pool/PoolManager.h"
#include "game/Coin.h"
#include "game/Key.h"
#include "tests/app/board/BoardScene.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"

namespace {

class LevelControllerTest : public BoardScene {};

// 5 x 5 with two walls: 23 floor cells.
const std::vector<std::string> kOpenBoard = {
    ".....",
    ".#...",
    "..S..",
    "...#.",
    ".....",
};

TEST_F(LevelControllerTest, CoinsAndKeyFollowTheLevelIdAndNeverShareACellOrTheStart) {
    struct Case {
        int id;
        int coins;
        bool key;
    };
    // N = 23: a tenth rounds down to 2; every fifth level fills the board.
    const Case cases[] = {{3, 2, false}, {0, 21, true}, {5, 22, false}, {7, 2, true}, {35, 21, true}, {1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level id " + std::to_string(c.id));
        Start(RawLevel(kOpenBoard), c.id);
        const auto events = Raised();
        ASSERT_EQ(LevelController::UnpaintedCellsAmountOverall(), 23);
        EXPECT_EQ(static_cast<int>(LevelController::Coins().size()), c.coins);
        EXPECT_EQ(LevelController::KeyOnLevel() != nullptr, c.key);
        std::set<GridPos> cells;
        for (const Coin* coin : LevelController::Coins()) cells.insert(coin->Position());
        if (LevelController::KeyOnLevel()) cells.insert(LevelController::KeyOnLevel()->Position());
        EXPECT_EQ(cells.size(), LevelController::Coins().size() + (c.key ? 1 : 0));
        EXPECT_FALSE(cells.count(levels->levels[0].StartingPosition()));
        for (GridPos p : cells) EXPECT_TRUE(LevelController::IsUnpainted(p));
        // Right after set-up exactly the start is painted.
        EXPECT_EQ(Unpainted(), 22);
        // The start's paint is told before the level starts, so the HUD's reset comes after it.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], "progress");
        EXPECT_EQ(events.back(), "started");
    }
}

TEST_F(LevelControllerTest, ABoardTooSmallForItsPickupsGetsWhatFits) {
    // Two floor cells (below what content allows): one coin fits, no key.
    Start(RawLevel({"#S.#"}), 0);
    EXPECT_EQ(LevelController::Coins().size(), 1u);
    EXPECT_EQ(LevelController::KeyOnLevel(), nullptr);
}

TEST_F(LevelControllerTest, ASwipeIntoAWallOrTheEdgeOrNowhereChangesNothing) {
    Start({"#S..", "#..."});
    Raised();
    for (auto [x, z] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, 0}}) {  // a wall, the edge, no direction
        Roll(x, z);
        Frames(20);
        EXPECT_EQ(Cell(), (GridPos{1, 1}));
        EXPECT_FALSE(Ball().IsMoving());
        EXPECT_EQ(Unpainted(), 5);
        EXPECT_EQ(Raised(), std::vector<std::string>{});  // neither the move nor its sound
    }
    Roll(1, 0);
    EXPECT_EQ(Raised(), (std::vector<std::string>{"move", "swipe"}));
}

TEST_F(LevelControllerTest, ARollStopsOnTheLastFloorCellBeforeAWallOrTheEdge) {
    Start({
        "S...#...",
        "........",
    });
    RollAndRest(1, 0);
    EXPECT_EQ(Cell(), (GridPos{3, 1}));
    EXPECT_EQ(Ball().Position(), (engine::Vec3{3.5f, 0.5f, 1.5f}));
    // Rolling back over painted cells paints nothing new.
    const int left = Unpainted();
    RollAndRest(-1, 0);
    EXPECT_EQ(Cell(), (GridPos{0, 1}));
    EXPECT_EQ(Unpainted(), left);
    RollAndRest(0, -1);
    RollAndRest(1, 0);
    EXPECT_EQ(Cell(), (GridPos{7, 0}));
}

TEST_F(LevelControllerTest, PaintingCollectsACoinOrTheKeyOnceAndCountsIt) {
    Start({"S......"}, 0);  // id 0: a coin or the key on every free cell
    ASSERT_NE(LevelController::KeyOnLevel(), nullptr);
    RollAndRest(1, 0);
    EXPECT_EQ(GameController::CoinsCollected(), 5);
    EXPECT_EQ(GameController::KeysCollected(), 1);
    EXPECT_TRUE(LevelController::Coins().empty());
    EXPECT_EQ(LevelController::KeyOnLevel(), nullptr);
    RollAndRest(-1, 0);
    EXPECT_EQ(GameController::CoinsCollected(), 5);
    EXPECT_EQ(GameController::KeysCollected(), 1);
}

TEST_F(LevelControllerTest, ALeftOverTimerNeverTakesAPickupHandedOutAgain) {
    Start({"S.", "..", ".."}, 0);  // a coin or the key on every free cell
    Coin* coin = LevelController::Coins().front();
    ASSERT_NE(coin, nullptr);
    coin->Collect();  // its 0.5 s return is pending...
    GameController::ReplayLevel();  // ...when the board is rebuilt and hands it out again
    ASSERT_TRUE(coin->object().ActiveSelf());
    EXPECT_FALSE(coin->Collecting());
    Wait(0.7);
    EXPECT_TRUE(coin->object().ActiveSelf());
    // A coin collected on its own board still goes back after half a second, its mesh on again.
    coin->Collect();
    Wait(0.6);
    EXPECT_FALSE(coin->object().ActiveSelf());
}

TEST_F(LevelControllerTest, ASplashParticleHandedOutAgainOutlivesTheEarlierTimer) {
    Start({"S....", "....."});
    auto pool = Zandrel::PoolManager::GetPoolByName("Splash Particle");
    ASSERT_NE(pool, nullptr);
    engine::SceneObject* first = pool->pooledObjects.front().Get();
    ASSERT_TRUE(first->ActiveSelf());  // the start's splash
    first->SetActive(false);           // returned early by someone else
    Wait(1.0);
    LevelController::PaintCell({0, 0});  // the pool hands the same particle out again
    ASSERT_TRUE(first->ActiveSelf());
    Wait(1.5);  // the first timer has fired by now
    EXPECT_TRUE(first->ActiveSelf());
    Wait(0.6);  // and the particle's own two seconds are up
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(LevelControllerTest, ChangingTheBallSkinReplacesTheSplashPool) {
    Start({"S.."});
    auto before = Zandrel::PoolManager::GetPoolByName("Splash Particle");
    const BallData& data = *Ball().skin->data;
    LevelController::ChangeBallSkin(data);
    LevelController::ChangeBallSkin(data);
    auto after = Zandrel::PoolManager::GetPoolByName("Splash Particle");
    EXPECT_NE(after, before);
    int registered = 0;
    for (auto& p : Zandrel::PoolManager::instance->poolsList) registered += p->Name() == "Splash Particle";
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(Ball().rotation, engine::Vec3{});
}

}  // namespace

namespace {

// The floor's cells are drawn with their edges: its uvs count cells, so its
// texture (darker at a cell's edge than in its middle) repeats once per cell.
TEST_F(LevelControllerTest, TheFloorShowsEachCellsEdge) {
    for (const std::vector<std::string>& rows : {std::vector<std::string>{"#S..", "#..."}, kOpenBoard}) {
        Start(RawLevel(rows));
        const auto* field = Scene().Find("Level Field");
        ASSERT_NE(field, nullptr);
        const auto* floor = field->GetComponent<engine::MeshRenderer>();
        float u = 0, v = 0;
        for (const engine::Vec2& uv : floor->GetMesh()->uv) {
            u = std::max(u, uv.x);
            v = std::max(v, uv.y);
        }
        EXPECT_FLOAT_EQ(u, static_cast<float>(rows.front().size()));
        EXPECT_FLOAT_EQ(v, static_cast<float>(rows.size()));
        const auto& texture = floor->SharedMaterial()->MainTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Wrap(), engine::WrapMode::Repeat);
        const int half = texture->Width() / 2;
        EXPECT_LT(texture->GetPixel(0, half).r, texture->GetPixel(half, half).r - 0.05f);
    }
}

}  // namespace
