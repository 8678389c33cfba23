/*
 * Checks trigger contacts from the shape tests up to the callbacks that components receive. The
 * fixture adds a physics system to an engine, and its Step runs one frame holding one fixed step
 * and returns what the components wrote to a shared journal. An entry "a<b" means that a was told
 * of b, so comparing journals checks who was told and in which order. A random test compares the
 * system with a plain test of all pairs, and the shape functions are also checked directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/TriggerVolume.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class TriggerLog : public Component {
public:
    TriggerLog(Journal* j, std::string id) : journal(j), name(std::move(id)) {}
    void OnTriggerEnter(SceneObject& other) override {
        journal->push_back(name + "<" + other.Name());
        // Runs after the entry is written, so the journal shows the call even when the hook
        // destroys or deactivates the other object.
        if (onEnter) onEnter(other);
    }
    Journal* journal;
    std::string name;
    std::function<void(SceneObject&)> onEnter;
};

class TriggerTest : public ::testing::Test {
protected:
    // The constructor body runs after all members are initialised, so physics is ready here
    // although it is declared below the engine.
    TriggerTest() { eng.AddSystem(physics); }

    // One frame of exactly one fixed step.
    Journal Step() {
        // Emptied first, so the result holds the contacts of this step alone and an overlap that
        // merely continues shows up as an empty journal.
        j.clear();
        eng.Tick(Time::FixedDeltaTime());
        return j;
    }
    SceneObject* Ball(Vec3 at) {
        SceneObject* o = scene.CreateObject("ball");
        o->SetTag("Player");
        o->transform().SetPosition(at);
        o->AddComponent<SphereTrigger>(0.5f);
        o->AddComponent<TriggerLog>(&j, "ball");
        return o;
    }
    SceneObject* Coin(Vec3 at, const std::string& name = "coin") {
        SceneObject* o = scene.CreateObject(name);
        o->SetTag("Coin");
        o->transform().SetPosition(at);
        // The box takes full edge lengths, so a coin reaches 0.2 from its centre; the ball's
        // sphere takes a radius and reaches 0.5.
        o->AddComponent<BoxTrigger>(Vec3{0.4f, 0.4f, 0.4f});
        o->AddComponent<TriggerLog>(&j, name);
        return o;
    }

    Engine eng;
    Scene& scene = eng.GetScene();
    std::shared_ptr<PhysicsSystem> physics = std::make_shared<PhysicsSystem>();
    Journal j;
};

TEST_F(TriggerTest, EnterFiresOncePerOverlapAndAgainAfterSeparating) {
    SceneObject* ball = Ball({0.5f, 0.5f, 0.5f});
    SceneObject* coin = Coin({2.5f, 0.5f, 0.5f});
    coin->AddComponent<TriggerLog>(&j, "coin-sound");
    coin->AddComponent<TriggerLog>(&j, "coin-off")->SetEnabled(false);
    EXPECT_EQ(coin->GetComponent<BoxTrigger>()->Tag(), "Coin");

    EXPECT_EQ(Step(), Journal{});
    // Neighbouring cells only touch: no contact yet.
    ball->transform().SetPosition({1.8f, 0.5f, 0.5f});
    // The ball's edge is at 1.8 + 0.5 = 2.3 and the coin's at 2.5 - 0.2 = 2.3. Overlap needs more
    // than a shared edge; at x = 2.0 the ball reaches 2.5 and the contact begins.
    EXPECT_EQ(Step(), Journal{});
    ball->transform().SetPosition({2.0f, 0.5f, 0.5f});
    // Every enabled component of both objects, the earlier-made object first.
    EXPECT_EQ(Step(), (Journal{"ball<coin", "coin<ball", "coin-sound<ball"}));
    ball->transform().SetPosition({2.5f, 0.5f, 0.5f});
    EXPECT_EQ(Step(), Journal{});
    EXPECT_EQ(Step(), Journal{});
    EXPECT_EQ(physics->ContactCount(), 1u);

    ball->transform().SetPosition({4.5f, 0.5f, 0.5f});
    // The ball now starts at x = 4.0, past the coin's edge at 2.7. The contact ends without a
    // journal entry, and ending it is what lets the next overlap fire again.
    EXPECT_EQ(Step(), Journal{});
    EXPECT_EQ(physics->ContactCount(), 0u);
    ball->transform().SetPosition({2.6f, 0.5f, 0.5f});
    EXPECT_EQ(Step(), (Journal{"ball<coin", "coin<ball", "coin-sound<ball"}));
}

TEST_F(TriggerTest, ContactsComeFromFixedStepsOnly) {
    Ball({0.5f, 0.5f, 0.5f});
    Coin({0.5f, 0.5f, 0.8f});
    j.clear();
    eng.Tick(Time::FixedDeltaTime() * 0.4f);  // no fixed step this frame
    EXPECT_EQ(j, Journal{});
    // The unused 0.4 of a step carries over: 0.4 + 0.7 = 1.1 steps, so one fixed step runs here
    // and reports the overlap that was there from the start.
    eng.Tick(Time::FixedDeltaTime() * 0.7f);
    EXPECT_EQ(j, (Journal{"ball<coin", "coin<ball"}));
}

TEST_F(TriggerTest, InactiveVolumesTakeNoPart) {
    Ball({0.5f, 0.5f, 0.5f});
    // Around the ball, each touching it and none another.
    SceneObject* pooled = Coin({0.5f, 0.5f, 0.95f}, "pooled");
    pooled->SetActive(false);
    SceneObject* holder = scene.CreateObject("holder");
    SceneObject* child = Coin({0.95f, 0.5f, 0.5f}, "child");
    child->transform().SetParent(&holder->transform());
    // The child stays active itself; only its parent is switched off, and that alone must keep its
    // volume out.
    holder->SetActive(false);
    SceneObject* disabled = Coin({0.05f, 0.5f, 0.5f}, "disabled");
    disabled->GetComponent<BoxTrigger>()->SetEnabled(false);

    EXPECT_EQ(Step(), Journal{});
    // Taken from the pool where the ball already is: a new contact.
    pooled->SetActive(true);
    EXPECT_EQ(Step(), (Journal{"ball<pooled", "pooled<ball"}));
    // Back to the pool and out again: the contact ended, so it fires anew.
    pooled->SetActive(false);
    EXPECT_EQ(Step(), Journal{});
    pooled->SetActive(true);
    EXPECT_EQ(Step(), (Journal{"ball<pooled", "pooled<ball"}));
    // A parent's activation counts.
    holder->SetActive(true);
    EXPECT_EQ(Step(), (Journal{"ball<child", "child<ball"}));
    disabled->GetComponent<BoxTrigger>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"ball<disabled", "disabled<ball"}));
}

TEST_F(TriggerTest, VolumesOfOneObjectNeverTouchEachOtherAndTwoVolumesFireOnce) {
    SceneObject* ball = Ball({0.5f, 0.5f, 0.5f});
    // Contacts are kept per pair of objects, not per pair of volumes. The coin sits at the centre
    // of both of the ball's volumes and is still reported once to each side.
    ball->AddComponent<BoxTrigger>();  // a second volume on the same object
    Coin({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Step(), (Journal{"ball<coin", "coin<ball"}));
}

TEST_F(TriggerTest, CallbacksMayDestroyOrDeactivateTheOtherObject) {
    SceneObject* ball = Ball({0.5f, 0.5f, 0.5f});
    SceneObject* gone = Coin({0.5f, 0.5f, 0.5f}, "gone");
    SceneObject* hidden = Coin({0.5f, 0.5f, 0.6f}, "hidden");
    // The ball was made first and so hears of each coin before the coin hears of the ball, which
    // lets this hook silence the coin in time. The two coins also overlap each other, spanning z
    // 0.3 to 0.7 and 0.4 to 0.8, and that pair must stay silent too because neither is left to be
    // told.
    ball->GetComponent<TriggerLog>()->onEnter = [&](SceneObject& other) {
        if (other.Name() == "gone") scene.DestroyImmediate(&other);
        if (other.Name() == "hidden") other.SetActive(false);
    };
    // The destroyed and the deactivated coin hear nothing.
    EXPECT_EQ(Step(), (Journal{"ball<gone", "ball<hidden"}));
    EXPECT_EQ(Step(), Journal{});
    (void)gone;
    (void)hidden;
}

TEST_F(TriggerTest, RemovingVolumesInAnyOrderLeavesTheOthersInCreationOrder) {
    Ball({0.5f, 0.5f, 0.5f});
    // Around the ball, each touching it and none another.
    const Vec3 around[] = {{0.5f, 0.5f, 0.95f}, {0.95f, 0.5f, 0.5f}, {0.05f, 0.5f, 0.5f},
                           {0.5f, 0.5f, 0.05f}, {0.5f, 0.95f, 0.5f}, {0.5f, 0.05f, 0.5f}};
    std::vector<SceneObject*> coins;
    // The list's size before the push is the index of the next free place, so a to e take the
    // first five places and the sixth is left for f.
    for (const char* name : {"a", "b", "c", "d", "e"}) coins.push_back(Coin(around[coins.size()], name));
    // Takes one from the middle, then the last, then the first, so that the survivors c and d must
    // keep their order whichever end the gaps are at.
    scene.DestroyImmediate(coins[1]);
    scene.DestroyImmediate(coins[4]);
    scene.DestroyImmediate(coins[0]);
    EXPECT_EQ(Step(), (Journal{"ball<c", "c<ball", "ball<d", "d<ball"}));
    EXPECT_EQ(TriggerVolume::All().size(), 3u);  // freed at the end of that frame
    Coin(around[5], "f");
    // Only f is new in the next step. The ball's contact with d goes on and is not repeated, and
    // the one with c ends without an entry.
    scene.DestroyImmediate(coins[2]);
    EXPECT_EQ(Step(), (Journal{"ball<f", "f<ball"}));
}

// Volumes that stand still are not tested again, so whatever moves them
// must be heard: a parent's move, turn or scale, a new parent, their own size.
TEST_F(TriggerTest, AVolumeIsTestedAgainWhenAnythingMovesIt) {
    Ball({0.5f, 0.5f, 0.5f});
    SceneObject* holder = scene.CreateObject("holder");
    holder->transform().SetPosition({2, 0, 0.5f});
    SceneObject* near = scene.CreateObject("near");
    near->transform().SetPosition({-1, 0, 0.5f});
    SceneObject* coin = Coin({3.5f, 0.5f, 0.5f});
    // Keeps the world placement, so the coin's local position becomes (3.5, 0.5, 0.5) - (2, 0,
    // 0.5) = (1.5, 0.5, 0). The moves below rely on that offset.
    coin->transform().SetParent(&holder->transform());
    auto* box = coin->GetComponent<BoxTrigger>();
    EXPECT_EQ(Step(), Journal{});

    struct Move {
        const char* what;
        std::function<void()> there, back;
    };
    // Each entry brings the coin to the ball by one route. Moving the parent gives x = -1 + 1.5 =
    // 0.5; mirroring or turning it gives 2 - 1.5 = 0.5; the centre gives 3.5 - 3 = 0.5. The size
    // leaves the centre alone but stretches the near edge to 3.5 - 3.25 = 0.25, inside the ball.
    // The new parent keeps the local offset, so -1 + 1.5 = 0.5 again.
    const Move moves[] = {
        {"parent moves", [&] { holder->transform().SetPosition({-1, 0, 0.5f}); },
         [&] { holder->transform().SetPosition({2, 0, 0.5f}); }},
        {"parent mirrors", [&] { holder->transform().SetLocalScale({-1, 1, 1}); },
         [&] { holder->transform().SetLocalScale({1, 1, 1}); }},
        {"parent turns", [&] { holder->transform().SetEulerAngles({0, 180, 0}); },
         [&] { holder->transform().SetEulerAngles({0, 0, 0}); }},
        {"own centre", [&] { box->SetCenter({-3, 0, 0}); }, [&] { box->SetCenter({0, 0, 0}); }},
        {"own size", [&] { box->SetSize({6.5f, 0.4f, 0.4f}); }, [&] { box->SetSize({0.4f, 0.4f, 0.4f}); }},
        {"new parent", [&] { coin->transform().SetParent(&near->transform(), false); },
         [&] { coin->transform().SetParent(&holder->transform(), false); }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        m.there();
        EXPECT_EQ(Step(), (Journal{"ball<coin", "coin<ball"}));
        // Undoing the move checks that leaving is noticed as well, and gives the next entry a
        // start without contact.
        m.back();
        EXPECT_EQ(Step(), Journal{});
        EXPECT_EQ(physics->ContactCount(), 0u);
    }
}

// Random scenes played step by step against every pair tested each step:
// the same contacts enter, in the same order.
TEST_F(TriggerTest, StepsMatchTestingEveryPairEveryStep) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // The generator's numbers are fixed by the C++ standard but those of the distributions are
        // not, so a seed repeats the same scene only with the same standard library.
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
        std::vector<SceneObject*> holders, things;
        for (int i = 0; i < 3; ++i) holders.push_back(scene.CreateObject("h" + std::to_string(i)));
        int made = 0;
        // The counter never goes back, so a replacement gets a new name and a journal entry points
        // to one object. About one object in five gets a second volume, which exercises pairs of
        // objects that touch through several volumes, and about one in three hangs under a holder
        // and moves with it.
        auto make = [&] {
            SceneObject* o = scene.CreateObject("o" + std::to_string(made++));
            o->transform().SetPosition({uniform(0, 6), uniform(0, 2), uniform(0, 6)});
            if (rng() % 2)
                o->AddComponent<SphereTrigger>(uniform(0.2f, 1.0f));
            else
                o->AddComponent<BoxTrigger>(Vec3{uniform(0.2f, 1.5f), uniform(0.2f, 1.5f), uniform(0.2f, 1.5f)});
            if (rng() % 5 == 0) o->AddComponent<SphereTrigger>(uniform(0.2f, 0.8f))->SetCenter({0.5f, 0, 0});
            if (rng() % 3 == 0) o->transform().SetParent(&holders[pick(holders.size())]->transform());
            o->AddComponent<TriggerLog>(&j, o->Name());
            things.push_back(o);
        };
        for (int i = 0; i < 24; ++i) make();

        std::set<std::pair<SceneObject*, SceneObject*>> before;
        for (int step = 0; step < 150; ++step) {
            for (int change = 0; change < 4; ++change) {
                SceneObject* o = things[pick(things.size())];
                SceneObject* h = holders[pick(holders.size())];
                // Three of the eleven cases move an object, so plain movement is the most frequent
                // change. The holder cases shift every object under that holder without touching
                // the objects themselves.
                switch (rng() % 11) {
                    case 0: case 1: case 2: o->transform().SetPosition({uniform(0, 6), uniform(0, 2), uniform(0, 6)}); break;
                    case 3: h->transform().SetPosition({uniform(-1, 1), 0, uniform(-1, 1)}); break;
                    case 4: h->transform().SetEulerAngles({0, uniform(0, 90), 0}); break;
                    case 5: h->transform().SetLocalScale({uniform(0.5f, 1.5f), 1, uniform(0.5f, 1.5f)}); break;
                    case 6: o->SetActive(!o->ActiveSelf()); break;
                    case 7: if (auto* v = o->GetComponent<TriggerVolume>()) v->SetEnabled(!v->Enabled()); break;
                    case 8: o->transform().SetParent(rng() % 2 ? &h->transform() : nullptr, rng() % 2); break;
                    // A radius near 40 covers the whole area of 6 by 2 by 6 in which objects are
                    // placed, so very large volumes meet very small ones.
                    case 9: if (auto* sphere = o->GetComponent<SphereTrigger>()) sphere->SetRadius(uniform(0.2f, 40)); break;
                    case 10:
                        // Dropped from the list before it is destroyed, so that no later change
                        // picks it; the new object keeps the number at 24.
                        std::erase(things, o);
                        scene.DestroyImmediate(o);
                        make();
                        break;
                }
            }
            // Every pair of objects with a pair of volumes overlapping now.
            std::map<std::pair<SceneObject*, SceneObject*>, std::tuple<uint64_t, uint64_t, SceneObject*>> now;
            for (TriggerVolume* a : TriggerVolume::All())
                for (TriggerVolume* b : TriggerVolume::All()) {
                    // Requiring a lower serial for a visits each pair of volumes once, with the
                    // earlier-made volume as a. Volumes of the same object are skipped.
                    if (!a->Joined() || !b->Joined() || a->Serial() >= b->Serial() || &a->object() == &b->object()) continue;
                    if (!a->WorldBounds().Overlaps(b->WorldBounds()) || !a->Overlaps(*b)) continue;
                    SceneObject *x = &a->object(), *y = &b->object();
                    // std::less orders unrelated pointers, which a plain < does not guarantee. The
                    // key is then the same whichever object owns the earlier volume.
                    const auto key = std::less<SceneObject*>()(x, y) ? std::pair{x, y} : std::pair{y, x};
                    auto pair = std::tuple{a->Serial(), b->Serial(), &a->object()};
                    auto [it, added] = now.emplace(key, pair);
                    // Keeps the pair with the lowest serials when two objects touch through
                    // several volumes. If x owns volumes 3 and 7 and y owns 5, the pairs are (3,
                    // 5) and (5, 7); the first wins, so x is told first.
                    if (!added) it->second = std::min(it->second, pair);
                }
            std::vector<std::tuple<uint64_t, uint64_t, SceneObject*, SceneObject*>> enters;
            for (auto& [key, pair] : now)
                if (!before.count(key)) {
                    auto [a, b, first] = pair;
                    // The key is ordered by address, so the second object is whichever half of it
                    // is not the first.
                    enters.emplace_back(a, b, first, first == key.first ? key.second : key.first);
                }
            // The serials lead the tuple, so the contacts sort by the earlier volume and then by
            // the later one, the order in which the system must report them.
            std::sort(enters.begin(), enters.end());
            Journal expected;
            for (auto& [a, b, first, second] : enters) {
                expected.push_back(first->Name() + "<" + second->Name());
                expected.push_back(second->Name() + "<" + first->Name());
            }
            // The expected journal is worked out after this step's changes and before the tick, so
            // both sides see the same scene. ASSERT ends the test at the first difference, since
            // later steps build on this one.
            ASSERT_EQ(Step(), expected) << "step " << step;
            ASSERT_EQ(physics->ContactCount(), now.size());
            before.clear();
            for (auto& [key, pair] : now) before.insert(key);
        }
        // The seeds share one scene and each starts with an empty set of earlier contacts, so
        // nothing may remain from this one. The extra step lets a frame pass after the removal.
        for (SceneObject* o : things) scene.DestroyImmediate(o);
        for (SceneObject* h : holders) scene.DestroyImmediate(h);
        Step();
    }
}

TEST(OverlapTest, ShapesOverlapOnlyWithPenetration) {
    const Quat turned = Quat::Euler({0, 45, 0});
    const WorldBox unit{{0, 0, 0}, Quat::Identity(), {0.5f, 0.5f, 0.5f}};
    struct SphereBox {
        WorldSphere s;
        WorldBox b;
        bool overlaps;
    };
    // The nearest corner of the unit box is (0.5, 0.5). From 0.85 it is 0.35 away on both axes,
    // about 0.495 in all and beyond the radius of 0.45; from 0.8 it is about 0.424 and within it.
    const SphereBox sphereBoxes[] = {
        {{{0.9f, 0, 0}, 0.5f}, unit, true},
        {{{1.0f, 0, 0}, 0.5f}, unit, false},                         // touching a face
        {{{0.85f, 0.85f, 0}, 0.45f}, unit, false},                    // inside the bounds, off the corner
        {{{0.8f, 0.8f, 0}, 0.45f}, unit, true},
        {{{0.8f, 0, 0}, 0.15f}, {{0, 0, 0}, turned, {0.5f, 0.5f, 0.5f}}, true},  // the diamond's tip reaches 0.707
        {{{0.8f, 0, 0}, 0.15f}, unit, false},
    };
    for (const auto& c : sphereBoxes) EXPECT_EQ(Overlaps(c.s, c.b), c.overlaps) << c.s.center.x << "," << c.s.center.y;

    EXPECT_TRUE(Overlaps(WorldSphere{{0, 0, 0}, 0.5f}, WorldSphere{{0.99f, 0, 0}, 0.5f}));
    EXPECT_FALSE(Overlaps(WorldSphere{{0, 0, 0}, 0.5f}, WorldSphere{{1.0f, 0, 0}, 0.5f}));

    struct BoxBox {
        WorldBox a, b;
        bool overlaps;
    };
    // At 1.15 the tip of the turned box reaches back to 1.15 - 0.707 = 0.443, inside the unit
    // box's face at 0.5. In the ridge cases the lower ridge is at 0.707 and the upper at its
    // centre less 0.707: 1.45 leaves it at 0.743, clear, while 1.38 brings it to 0.673,
    // overlapping.
    const BoxBox boxes[] = {
        {unit, {{0.99f, 0, 0}, Quat::Identity(), {0.5f, 0.5f, 0.5f}}, true},
        {unit, {{1.0f, 0, 0}, Quat::Identity(), {0.5f, 0.5f, 0.5f}}, false},
        // Bounds overlap at the corner, the turned box itself does not reach.
        {unit, {{1.15f, 0, 1.15f}, turned, {0.5f, 0.5f, 0.5f}}, false},
        {unit, {{1.15f, 0, 0}, turned, {0.5f, 0.5f, 0.5f}}, true},
        // Two ridges crossing one above the other: only an edge-by-edge axis separates them.
        {{{0, 0, 0}, Quat::Euler({0, 0, 45}), {0.5f, 0.5f, 0.5f}},
         {{0.2f, 1.45f, 0.2f}, Quat::Euler({45, 0, 0}), {0.5f, 0.5f, 0.5f}}, false},
        {{{0, 0, 0}, Quat::Euler({0, 0, 45}), {0.5f, 0.5f, 0.5f}},
         {{0.2f, 1.38f, 0.2f}, Quat::Euler({45, 0, 0}), {0.5f, 0.5f, 0.5f}}, true},
    };
    for (const auto& c : boxes) EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.b.center.x << "," << c.b.center.y << "," << c.b.center.z;
}

TEST_F(TriggerTest, VolumesFollowPositionRotationAndScale) {
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetPosition({10, 0, 0});
    SceneObject* coin = Coin({0, 0, 0});
    // With false the coin keeps its local position at the origin and so sits on the parent; its
    // centre offset is then doubled by the scale, giving 10 + 2 * 0.5 = 11.
    coin->transform().SetParent(&parent->transform(), false);
    coin->GetComponent<BoxTrigger>()->SetCenter({0.5f, 0, 0});  // local: world x = 11, half size 0.4
    WorldBox box = coin->GetComponent<BoxTrigger>()->WorldShape();
    EXPECT_NEAR(box.center.x, 11.0f, 1e-5f);
    EXPECT_NEAR(box.halfSize.x, 0.4f, 1e-5f);
    SphereTrigger* sphere = scene.CreateObject("s")->AddComponent<SphereTrigger>(0.5f);
    // A sphere has one radius, so uneven scale cannot stretch it; the largest factor decides,
    // giving 0.5 * 3 = 1.5.
    sphere->transform().SetLocalScale({1, 3, -2});
    EXPECT_FLOAT_EQ(sphere->WorldShape().radius, 1.5f);
}

}  // namespace
