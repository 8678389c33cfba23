/*
 * Tests object pools: filling them with inactive copies of a template, handing out the first free
 * copy, growing or refusing when none is free, and returning or destroying copies. A copy is free
 * when it is inactive, so the pool keeps no separate record that its holder must update;
 * SetActive(false) is enough to give one back. Pools are found by name through static calls on the
 * current manager. The final test checks the hand-out order against a plain walk over the list
 * while copies are switched, moved and destroyed from outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "framework/pool/PoolManager.h"

using namespace Zandrel;
using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template has a child, so a copy is a small tree and not a single object.
        engine::Templates::Register("Coin", [](engine::Scene& s, SceneObject* parent) {
            SceneObject* coin = s.CreateObject("Coin", parent);
            s.CreateObject("Sparkle", coin);
            return coin;
        });
        // The manager must exist before a test calls the static PoolManager functions, as they
        // work on the current instance.
        manager = scene.CreateObject("Pools")->AddComponent<PoolManager>();
        Log::ClearCaptured();
    }
    // Templates are registered globally, so one left here would still be present in the next test.
    void TearDown() override { engine::Templates::Clear(); }

    std::vector<std::string> Names(const Pool& pool) {
        std::vector<std::string> out;
        // Destroyed copies keep their place in the list as dead references, and the marker keeps
        // the names lined up with their indices.
        for (auto& ref : pool.pooledObjects) out.push_back(ref ? ref->Name() : "<gone>");
        return out;
    }

    engine::Engine eng;
    // This reference is initialised from eng, so eng has to be declared first.
    engine::Scene& scene = eng.GetScene();
    PoolManager* manager = nullptr;
};

TEST_F(PoolTest, FilledPoolHandsOutInCreationOrderAndGrowsWhenAllowed) {
    auto coins = PoolManager::AddPool(PoolSettings("coins", "Coin", 2, true));
    auto fixed = PoolManager::AddPool(PoolSettings("fixed", "Coin", 1, false));
    ASSERT_TRUE(coins && fixed);
    EXPECT_EQ(Names(*coins), (std::vector<std::string>{"Coin 1", "Coin 2"}));
    EXPECT_FALSE(coins->pooledObjects[0]->ActiveSelf()) << "copies wait inactive";

    SceneObject* a = coins->GetPooledObject(true);
    SceneObject* b = coins->GetPooledObject(true);
    SceneObject* c = coins->GetPooledObject(true);
    EXPECT_EQ(a->Name(), "Coin 1");
    EXPECT_EQ(b->Name(), "Coin 2");
    // Two copies in coins and one in fixed make three, so the copy added by growing is number 4
    // although it is the third in its own pool.
    EXPECT_EQ(c->Name(), "Coin e4") << "the running count spans every pool";
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(manager->SpawnedObjectsAmount(), 4);

    ASSERT_NE(fixed->GetPooledObject(true), nullptr);
    // Growth was turned off for this pool, so callers must be ready for a null result.
    EXPECT_EQ(fixed->GetPooledObject(true), nullptr) << "an exhausted pool that may not grow";
    EXPECT_EQ(fixed->pooledObjects.size(), 1u);

    // A copy deactivated by its holder is the next one handed out once it is the first free.
    b->SetActive(false);
    // The first and third copies are still active, which leaves b as the first free one.
    EXPECT_EQ(coins->GetPooledObject(true), b);
}

TEST_F(PoolTest, ReturnEverythingFreesAllCopiesWhereTheyWereLeft) {
    engine::SceneObject* container = scene.CreateObject("Container");
    auto coins = PoolManager::AddPool(PoolSettings("coins", "Coin", 2, true, &container->transform()));
    engine::SceneObject* board = scene.CreateObject("Board");
    board->transform().SetPosition({10, 0, 0});

    // The local position counts from the new parent: the board at x = 10 plus 1 gives a world x of
    // 11.
    SceneObject* a = coins->GetPooledObject(PooledObjectSettings()
                                                .SetParrent(&board->transform())
                                                .SetLocalPosition({1, 0, 0})
                                                .SetLocalScale({2, 2, 2}));
    SceneObject* b = coins->GetPooledObject(PooledObjectSettings(false).SetPosition({0, 5, 0}));
    EXPECT_EQ(a->Parent(), board);
    EXPECT_EQ(a->transform().Position(), Vec3(11, 0, 0));
    EXPECT_EQ(a->transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(b->ActiveSelf()) << "handed out inactive when asked";

    // With false, copies are only deactivated and keep their parent and position.
    coins->ReturnToPoolEverything(false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), board);
    // A hand-out that asks for no placement changes neither the parent nor the position, so the
    // copy reappears where it was left.
    EXPECT_EQ(coins->GetPooledObject(true), a);
    EXPECT_EQ(a->transform().Position(), Vec3(11, 0, 0));

    // With true, each copy also goes back under the pool's container, here while a is in use.
    coins->ReturnToPoolEverything(true);
    EXPECT_EQ(a->Parent(), container);
    EXPECT_EQ(a->transform().Position(), Vec3(11, 0, 0)) << "re-parenting keeps the world position";
}

TEST_F(PoolTest, DuplicateNameAndMissingTemplateAreReported) {
    auto first = PoolManager::AddPool(PoolSettings("coins", "Coin", 2, true));
    // The second request is refused outright. It neither replaces the first pool nor raises its
    // size from 2 to 5, as the checks below show.
    EXPECT_EQ(PoolManager::AddPool(PoolSettings("coins", "Coin", 5, true)), nullptr);
    EXPECT_EQ(Log::Captured().back().text, "[Pool manager] Adding a new pool failed. Name \"coins\" already exists.");
    EXPECT_EQ(Log::Captured().back().level, engine::LogLevel::Error);
    EXPECT_EQ(PoolManager::GetPoolByName("coins"), first);
    EXPECT_EQ(first->pooledObjects.size(), 2u);

    auto empty = PoolManager::AddPool(PoolSettings("ghost", "NoSuchTemplate", 3, true));
    // A missing template is handled differently from a duplicate name: a pool object is still
    // returned, but it stays uninitialised and hands out null.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Log::Captured().back().text, "[PoolManager] There's no attached prefab at pool: \"ghost\"");
    EXPECT_FALSE(empty->inited);
    EXPECT_EQ(empty->GetPooledObject(true), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("nothing"), nullptr);
}

TEST_F(PoolTest, RemovePoolDestroysCopiesInUseAndFreesTheName) {
    auto old = PoolManager::AddPool(PoolSettings("Splash Particle", "Coin", 2, true));
    // ObjectRef notices when its object is destroyed, whereas a raw pointer would dangle and could
    // not be tested after the removal.
    engine::ObjectRef inUse = old->GetPooledObject(true);
    engine::ObjectRef spare = old->pooledObjects[1];
    PoolManager::RemovePool(old);
    EXPECT_FALSE(inUse.IsValid());
    EXPECT_FALSE(spare.IsValid());
    // The removed pool object can still be used through old, but its list is empty.
    EXPECT_TRUE(old->pooledObjects.empty());
    EXPECT_EQ(PoolManager::GetPoolByName("Splash Particle"), nullptr);

    auto fresh = PoolManager::AddPool(PoolSettings("Splash Particle", "Coin", 20, true));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Splash Particle"), fresh);
    EXPECT_EQ(fresh->pooledObjects.size(), 20u);
    // Both pools carry the same name, so removal has to go by the identity of the pool and not by
    // its name.
    PoolManager::RemovePool(old);  // the stale pool must not take the new one's name with it
    EXPECT_EQ(PoolManager::GetPoolByName("Splash Particle"), fresh);
}

TEST_F(PoolTest, AuthoredPoolsAreFilledWhenTheManagerWakesAndCopiesDestroyedElsewhereAreSkipped) {
    engine::SceneObject* holder = scene.CreateObject("Level");
    auto* authored = holder->AddComponent<PoolManager>(std::vector<PoolSettings>{
        PoolSettings("wall", "Coin", 3, true), PoolSettings("wall", "Coin", 1, true), PoolSettings("keys", "Coin", 1, false)});
    // The newest manager takes over as the current instance, so the lookups by name below search
    // its pools and not those of the fixture's manager.
    EXPECT_EQ(PoolManager::instance, authored);
    EXPECT_TRUE(Log::CapturedContains("Name \"wall\" already exists."));
    // Three settings went in and one name was repeated, so two pools remain. The first "wall"
    // wins, with its 3 copies.
    ASSERT_EQ(authored->poolsList.size(), 2u);
    auto wall = PoolManager::GetPoolByName("wall");
    ASSERT_EQ(wall->pooledObjects.size(), 3u);

    // The dead reference stays at index 0, and the hand-out has to step over it to the copy at
    // index 1.
    scene.DestroyImmediate(wall->pooledObjects[0].Get());
    SceneObject* next = wall->GetPooledObject(true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, wall->pooledObjects[1].Get());
}

}  // namespace

namespace {

// The first free copy in creation order, walked the slow way.
SceneObject* FirstFreeByWalk(const Pool& pool, bool byHierarchy) {
    for (auto& ref : pool.pooledObjects) {
        SceneObject* copy = ref.Get();
        if (!copy) continue;
        // The two tests differ for a copy that is active itself but sits under an inactive parent:
        // it is free by the hierarchy and taken by its own flag.
        if (!(byHierarchy ? copy->ActiveInHierarchy() : copy->ActiveSelf())) return copy;
    }
    return nullptr;
}

TEST_F(PoolTest, HandOutMatchesAWalkInCreationOrderWhateverFreesTheCopies) {
    auto pool = PoolManager::AddPool(PoolSettings("coins", "Coin", 8, true));
    ASSERT_TRUE(pool);
    SceneObject* closedBox = scene.CreateObject("closed box");
    closedBox->SetActive(false);
    // A fixed seed gives the same sequence on each run, so a failing step number can be
    // reproduced.
    engine::Random::InitState(5);
    for (int step = 0; step < 600; ++step) {
        // The upper bound is exclusive, as the index drawn from copies.size() below relies on.
        // Actions 4 and 5 always ask for a copy, and so do the others when their own condition
        // does not hold.
        const int action = engine::Random::Range(0, 6);
        auto& copies = pool->pooledObjects;
        // This may be null once a copy has been destroyed, which is why the actions test it first.
        SceneObject* some = copies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(copies.size())))].Get();
        if (action == 0 && some) {
            some->SetActive(false);  // its holder gives it back
        } else if (action == 1 && some) {
            some->SetActive(true);  // switched on behind the pool's back
        } else if (action == 2 && some) {
            // Under an inactive parent: free by the hierarchy test only.
            some->transform().SetParent(engine::Random::Range(0, 2) ? &closedBox->transform() : nullptr);
        } else if (action == 3 && some && engine::Random::Range(0, 10) == 0) {
            scene.DestroyImmediate(some);
        } else {
            const bool byHierarchy = engine::Random::Range(0, 2) == 1;
            // About one request in four wants the copy inactive. Such a copy is still free
            // afterwards, so the next request may get the same one.
            PooledObjectSettings settings(engine::Random::Range(0, 4) != 0, byHierarchy);
            // The answer must be worked out before the call, since handing a copy out can make it
            // active and so no longer free.
            SceneObject* expected = FirstFreeByWalk(*pool, byHierarchy);
            const size_t before = copies.size();
            SceneObject* got = pool->GetPooledObject(settings);
            if (expected) {
                ASSERT_EQ(got, expected) << "step " << step;
            } else {
                // With nothing free the pool must grow by exactly one copy, added at the end,
                // which keeps the list in creation order.
                ASSERT_EQ(copies.size(), before + 1) << "step " << step;
                ASSERT_EQ(got, copies.back().Get());
            }
        }
    }
}

}  // namespace
