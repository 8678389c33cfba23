/*
 * Drives a real engine and scene with hand-made frame times and checks which callbacks run, and in
 * which order. Recorder components append "name:Callback" strings to a shared journal, which is
 * compared with the expected list. Tests often clear the journal after their setup, so that a
 * comparison covers just the step under test. Small helper components make their changes from
 * inside Update, to hit a pass that is already running. Execution orders and templates live in
 * static registries, so what a test puts there has to be cleared again. The closing parts check
 * the pass masks at compile time and the systems list while it is being walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Templates.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using enginetest::EarlyRecorder;
using enginetest::Journal;
using enginetest::LateRecorder;
using enginetest::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The orders are static and would otherwise carry over into the next test, where recorders
    // expected in creation order would be sorted. This runs before the fixture's members are
    // destroyed, so the engine is torn down after the orders have gone.
    void TearDown() override { ExecutionOrder::Clear(); }
    Journal j;  // outlives the engine, whose teardown still records
    Engine eng;
    Scene& scene = eng.GetScene();
};

TEST_F(LifecycleTest, FirstFrameRunsStartThenUpdateThenLateUpdateInExecutionOrder) {
    ExecutionOrder::Set<EarlyRecorder>(-100);
    ExecutionOrder::Set<LateRecorder>(100);
    // The objects are created in the reverse of their execution order, so a scene that simply
    // followed creation order would fail here.
    scene.Load([&](Scene& s) {
        s.CreateObject("a")->AddComponent<LateRecorder>(&j, "late");
        s.CreateObject("b")->AddComponent<Recorder>(&j, "mid");
        s.CreateObject("c")->AddComponent<EarlyRecorder>(&j, "early");
    });
    // A scene load wakes its objects in execution order once the whole scene exists.
    EXPECT_EQ(j, (Journal{"early:Awake", "early:OnEnable", "mid:Awake", "mid:OnEnable", "late:Awake",
                          "late:OnEnable"}));
    j.clear();
    eng.Tick(0.01f);  // shorter than the fixed step: no FixedUpdate
    // Each phase goes through all three components before the next phase begins, whereas on waking
    // each component gets its Awake and OnEnable as a pair.
    EXPECT_EQ(j, (Journal{"early:Start", "mid:Start", "late:Start", "early:Update", "mid:Update", "late:Update",
                          "early:LateUpdate", "mid:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, OutsideABatchAwakeRunsAtOnceAndStartWaitsForTheNextFrame) {
    SceneObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(&j, "r");
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
    j.clear();
    eng.Tick(0.01f);
    EXPECT_EQ(j, (Journal{"r:Start", "r:Update", "r:LateUpdate"}));
}

// Creates a component while the Update pass is running. The flag limits it to one child, so the
// second frame's journal holds the calls of that child alone.
class Spawner : public Component {
public:
    explicit Spawner(Journal* j) : journal(j) {}
    void Update() override {
        if (spawned) return;
        spawned = true;
        object().scene().CreateObject("child")->AddComponent<Recorder>(journal, "spawned");
    }
    Journal* journal;
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateWaitsForTheNextFrame) {
    scene.CreateObject("s")->AddComponent<Spawner>(&j);
    eng.Tick(0.005f);
    // Neither Start nor the LateUpdate of the same frame reaches the newcomer. The two ticks add
    // up to 0.01 s, still under the fixed step, so no FixedUpdate shows up either.
    EXPECT_EQ(j, (Journal{"spawned:Awake", "spawned:OnEnable"}));
    j.clear();
    eng.Tick(0.005f);
    EXPECT_EQ(j, (Journal{"spawned:Start", "spawned:Update", "spawned:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndCascadesToChildren) {
    SceneObject* root = scene.CreateObject("root");
    root->SetActive(false);
    SceneObject* child = scene.CreateObject("child", root);
    child->AddComponent<Recorder>(&j, "child");
    // Adding a component under an inactive parent does not wake it. The child's own flag is still
    // on, and ActiveInHierarchy is false only because of the root.
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    root->SetActive(true);
    EXPECT_EQ(j, (Journal{"child:Awake", "child:OnEnable"}));
    root->SetActive(false);
    root->SetActive(true);
    // The journal was not cleared, so this is the whole history: the second activation brings
    // another OnEnable but no second Awake.
    EXPECT_EQ(j, (Journal{"child:Awake", "child:OnEnable", "child:OnDisable", "child:OnEnable"}));

    // A child switched off by itself stays off when its parent comes back.
    j.clear();
    child->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    // The one OnDisable comes from switching off the child itself. It was already inactive when
    // the root went off, so toggling the root adds no entry.
    EXPECT_EQ(j, (Journal{"child:OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    SceneObject* off = scene.CreateObject("off");
    off->SetActive(false);
    SceneObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(&j, "o");
    j.clear();
    // The change of parent delivers OnDisable within the call, with no tick needed.
    o->transform().SetParent(&off->transform());
    EXPECT_EQ(j, (Journal{"o:OnDisable"}));
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
    SceneObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    // Disabled before its first frame, the component still owes its Start. The call is put off and
    // not lost: it comes after the later OnEnable and before the first Update.
    r->SetEnabled(false);
    eng.Tick(0.005f);
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    j.clear();
    r->SetEnabled(true);
    eng.Tick(0.005f);
    EXPECT_EQ(j, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

// Runs `action` from its Update on the frame it is armed for.
class Switcher : public Component {
public:
    explicit Switcher(Journal* j) : journal(j) {}
    void Update() override {
        journal->push_back("switch:Update");
        // The member is emptied before the action is called, so the action runs once. The journal
        // entry comes first and so marks the point in the pass where the changes were made.
        if (action) std::exchange(action, nullptr)();
    }
    Journal* journal;
    std::function<void()> action;
};

TEST_F(LifecycleTest, ComponentsWokenDuringAPassRunInItOnlyWhenTheirTurnIsStillAhead) {
    ExecutionOrder::Set<EarlyRecorder>(-100);
    ExecutionOrder::Set<LateRecorder>(100);
    auto* early = scene.CreateObject("early")->AddComponent<EarlyRecorder>(&j, "early");
    auto* switcher = scene.CreateObject("switcher")->AddComponent<Switcher>(&j);
    SceneObject* late = scene.CreateObject("late");
    late->AddComponent<LateRecorder>(&j, "late");
    SceneObject* later = scene.CreateObject("later");
    later->AddComponent<LateRecorder>(&j, "later");
    eng.Tick(0.001f);  // shorter than a fixed step
    // Asleep for a whole frame, so they have left the frame's passes.
    early->SetEnabled(false);
    // One component is put to sleep through its own enabled flag and the other through its object,
    // so both ways of leaving and rejoining the passes are covered.
    late->SetActive(false);
    eng.Tick(0.001f);
    j.clear();

    switcher->action = [&] {
        early->SetEnabled(true);  // its turn in this Update pass has gone
        late->SetActive(true);    // its turn is still to come
        later->SetActive(false);  // its turn was to come
    };
    eng.Tick(0.001f);
    // LateUpdate is a pass of its own, so early, woken too late for Update, still takes part in
    // it. The switched-off later gets neither call, although it was in the passes when the frame
    // began.
    EXPECT_EQ(j, (Journal{"switch:Update", "early:OnEnable", "late:OnEnable", "later:OnDisable", "late:Update",
                          "early:LateUpdate", "late:LateUpdate"}));
    j.clear();
    later->SetActive(true);
    eng.Tick(0.001f);
    // Back in the passes, later runs behind late again: both have order 100, and late was created
    // first.
    EXPECT_EQ(j, (Journal{"later:OnEnable", "early:Update", "switch:Update", "late:Update", "later:Update",
                          "early:LateUpdate", "late:LateUpdate", "later:LateUpdate"}));
}

// Records its Update and then, once, does what it was given.
class Actor : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> action;
    void Update() override {
        Recorder::Update();
        if (auto act = std::exchange(action, nullptr)) act();
    }
};

// Who ran Update in one frame.
Journal UpdatesOf(Engine& eng, Journal& j) {
    j.clear();
    eng.Tick(0.005f);
    Journal updates;
    // The colon in the suffix matters: "a:Update" matches and is cut down to "a", while
    // "a:LateUpdate" and "a:FixedUpdate" do not end in ":Update".
    for (const std::string& line : j)
        if (line.ends_with(":Update")) updates.push_back(line.substr(0, line.find(':')));
    return updates;
}

// b is idle from the start, so it never joins the passes; set back from
// another's Update, it runs in its place: in this pass if its turn is ahead.
TEST_F(LifecycleTest, AnIdleComponentSetBackRunsInItsPlaceEvenDuringAPass) {
    struct Case {
        const char* what;
        int actor;  // who sets b back
        Journal thisFrame;
    };
    const Case cases[] = {
        {"before its turn", 0, {"a", "b", "c"}},
        {"after its turn", 2, {"a", "c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Journal journal;  // outlives the engine, whose teardown still records
        // Each case gets its own engine, so that idle states and pass lists from one case can't
        // affect the next. The three actors are of one class and share an order, so their turns
        // follow creation: a, b, c.
        Engine engine;
        Actor* actors[3];
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            actors[i] = engine.GetScene().CreateObject(name)->AddComponent<Actor>(&journal, name);
        }
        Actor* b = actors[1];
        b->SetIdle(true);
        EXPECT_EQ(UpdatesOf(engine, journal), (Journal{"a", "c"}));
        EXPECT_EQ(UpdatesOf(engine, journal), (Journal{"a", "c"}));
        // Called from a, which runs before b, this lets b run in the same pass. Called from c, it
        // comes after b's turn, so b first shows up in the frame after.
        actors[k.actor]->action = [b] { b->SetIdle(false); };
        EXPECT_EQ(UpdatesOf(engine, journal), k.thisFrame);
        EXPECT_EQ(UpdatesOf(engine, journal), (Journal{"a", "b", "c"}));
    }
}

// Components made later join each pass after the ones of their own order:
// as one block (one order) or merged (several).
TEST_F(LifecycleTest, ComponentsAddedLaterTakeTheirPlaceInExecutionOrder) {
    ExecutionOrder::Set<EarlyRecorder>(-100);
    ExecutionOrder::Set<LateRecorder>(100);
    scene.CreateObject("a")->AddComponent<EarlyRecorder>(&j, "early");
    scene.CreateObject("z")->AddComponent<LateRecorder>(&j, "late");
    // This tick puts early and late into the passes first, so the components created below have to
    // be fitted into lists that already exist.
    EXPECT_EQ(UpdatesOf(eng, j), (Journal{"early", "late"}));
    scene.CreateObject("m1")->AddComponent<Recorder>(&j, "mid1");
    scene.CreateObject("m2")->AddComponent<Recorder>(&j, "mid2");
    EXPECT_EQ(UpdatesOf(eng, j), (Journal{"early", "mid1", "mid2", "late"}));
    scene.CreateObject("l2")->AddComponent<LateRecorder>(&j, "late2");
    scene.CreateObject("e2")->AddComponent<EarlyRecorder>(&j, "early2");
    scene.CreateObject("m3")->AddComponent<Recorder>(&j, "mid3");
    // Three different orders arrive in one frame. Each newcomer goes behind the earlier ones of
    // its own order, so early2 follows early but still comes before mid1.
    EXPECT_EQ(UpdatesOf(eng, j), (Journal{"early", "early2", "mid1", "mid2", "mid3", "late", "late2"}));
}

TEST_F(LifecycleTest, AComponentIdleBeforeItJoinsThePassesStillStarts) {
    auto* r = scene.CreateObject("o")->AddComponent<Recorder>(&j, "r");
    r->SetIdle(true);
    j.clear();
    eng.Tick(0.005f);
    // Being idle holds back Update and LateUpdate but not Start. Once the component is set back,
    // Start is not repeated.
    EXPECT_EQ(j, (Journal{"r:Start"}));
    r->SetIdle(false);
    j.clear();
    eng.Tick(0.005f);
    EXPECT_EQ(j, (Journal{"r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameDestroyImmediateDoesNot) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* child = scene.CreateObject("child", a);
    child->AddComponent<Recorder>(&j, "child");
    Ref<Recorder> ref(child->GetComponent<Recorder>());
    ObjectRef aRef(a);
    scene.Destroy(a);
    // Destroy only marks the object, so references to it and to its child's component stay valid
    // until the tick has ended.
    EXPECT_TRUE(aRef.IsValid());
    EXPECT_TRUE(ref.IsValid());
    j.clear();
    eng.Tick(0.01f);
    // It still took part in this frame, then went at its end.
    EXPECT_EQ(j, (Journal{"child:Start", "child:Update", "child:LateUpdate", "child:OnDisable", "child:OnDestroy"}));
    EXPECT_FALSE(aRef.IsValid());
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(ref.Get(), nullptr);

    SceneObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>(&j, "b");
    ObjectRef bRef(b);
    j.clear();
    scene.DestroyImmediate(b);
    // The callbacks run inside the call. This component never had a frame, so it gets OnDisable
    // and OnDestroy without ever having had Start.
    EXPECT_EQ(j, (Journal{"b:OnDisable", "b:OnDestroy"}));
    EXPECT_FALSE(bRef.IsValid());
    eng.Tick(0.01f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyComponentTakesOnlyThatComponentAtTheEndOfTheFrame) {
    SceneObject* a = scene.CreateObject("a");
    Ref<Recorder> gone(a->AddComponent<Recorder>(&j, "gone"));
    a->AddComponent<LateRecorder>(&j, "kept");
    eng.Tick(0.001f);  // shorter than a fixed step
    j.clear();
    scene.DestroyComponent(gone.Get());
    scene.DestroyComponent(gone.Get());  // a second request changes nothing
    eng.Tick(0.001f);  // shorter than a fixed step
    // OnDisable and OnDestroy appear once each despite the two requests, and only after the
    // component's last LateUpdate.
    EXPECT_EQ(j, (Journal{"gone:Update", "kept:Update", "gone:LateUpdate", "kept:LateUpdate", "gone:OnDisable",
                          "gone:OnDestroy"}));
    EXPECT_FALSE(gone.IsValid());
    // LateRecorder derives from Recorder, so with the plain one gone a lookup by the base type
    // finds the one that was kept.
    EXPECT_EQ(a->GetComponent<Recorder>(), a->GetComponent<LateRecorder>());
    j.clear();
    eng.Tick(0.001f);  // shorter than a fixed step
    EXPECT_EQ(j, (Journal{"kept:Update", "kept:LateUpdate"}));
}

TEST(SceneTeardownTest, DestroyingTheEngineRunsOnDestroyOfEveryObjectKeptOrNot) {
    Journal j;
    {
        // The inner block ends the engine's life while the journal can still be read, which the
        // fixture's engine would not allow.
        Engine eng;
        Scene& scene = eng.GetScene();
        scene.CreateObject("plain")->AddComponent<Recorder>(&j, "plain");
        SceneObject* kept = scene.CreateObject("kept");
        kept->AddComponent<Recorder>(&j, "kept");
        scene.DontDestroyOnLoad(kept);
        j.clear();
    }
    // DontDestroyOnLoad spares an object from a reload, not from the end of the engine.
    EXPECT_EQ(j, (Journal{"plain:OnDisable", "plain:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
}

TEST_F(LifecycleTest, ApplicationFocusReachesActiveComponents) {
    scene.CreateObject("a")->AddComponent<Recorder>(&j, "a");
    SceneObject* off = scene.CreateObject("off");
    off->AddComponent<Recorder>(&j, "off");
    off->SetActive(false);
    j.clear();
    eng.SetApplicationFocus(false);
    // The inactive object's recorder gets no call. Its own OnDisable was cleared away above, so
    // any entry from it here would be a wrongly delivered focus change.
    EXPECT_EQ(j, (Journal{"a:Unfocus"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    SceneObject* o = scene.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    o->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(scene.Find("o"), nullptr);
    EXPECT_EQ(scene.Find("o", true), o);
}

TEST_F(LifecycleTest, ReloadDestroysEverythingNotKeptAndRunsTheBuilderAgain) {
    int builds = 0;
    // The scene keeps this builder for reloads. The count is 1 after this call and has to be 2
    // after the reload.
    scene.Load([&](Scene& s) {
        ++builds;
        s.CreateObject("level");
    });
    SceneObject* kept = scene.CreateObject("services");
    kept->AddComponent<Recorder>(&j, "kept");
    scene.DontDestroyOnLoad(kept);
    ObjectRef level(scene.Find("level"));
    scene.RequestReload();
    eng.Tick(0.01f);
    EXPECT_EQ(builds, 2);
    // The new scene has an object of the same name, but the reference was to the old object and
    // does not pass over to the new one.
    EXPECT_FALSE(level.IsValid());
    EXPECT_NE(scene.Find("level"), nullptr);
    EXPECT_EQ(scene.Find("services"), kept);
    EXPECT_EQ(std::count(j.begin(), j.end(), "kept:OnDestroy"), 0);
}

TEST_F(LifecycleTest, InstantiateBuildsATemplateTreeAndRefusesUnknownNames) {
    Templates::Register("pair", [&](Scene& s, SceneObject* parent) {
        SceneObject* root = s.CreateObject("pair", parent);
        root->AddComponent<Recorder>(&j, "root");
        s.CreateObject("inner", root)->AddComponent<Recorder>(&j, "inner");
        // Nothing wakes until the whole tree exists.
        EXPECT_TRUE(j.empty());
        return root;
    });
    SceneObject* holder = scene.CreateObject("holder");
    SceneObject* made = scene.Instantiate("pair", holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_NE(made->transform().Find("inner"), nullptr);
    EXPECT_EQ(j, (Journal{"root:Awake", "root:OnEnable", "inner:Awake", "inner:OnEnable"}));

    // Drops earlier messages, so the text found below can only come from the failed Instantiate.
    Log::ClearCaptured();
    EXPECT_EQ(scene.Instantiate("nope"), nullptr);
    EXPECT_TRUE(Log::CapturedContains("unknown template 'nope'"));
    // The registry is static and the template refers to this fixture's journal, so it must not
    // outlast the test.
    Templates::Clear();
}

}  // namespace

namespace {

class OnlyUpdates : public engine::Component {
public:
    void Update() override {}
};
class InheritsUpdates : public OnlyUpdates {};

// The passes a class takes part in follow the callbacks overridden on its way
// down from Component, so data components never cost a pass.
static_assert(engine::SceneObject::PassesOf<engine::Component>() == 0);
static_assert(engine::SceneObject::PassesOf<OnlyUpdates>() == engine::kUpdatePass);
// An override inherited from a base between the class and Component counts as well, even though
// the class itself declares nothing.
static_assert(engine::SceneObject::PassesOf<InheritsUpdates>() == engine::kUpdatePass);
static_assert(engine::SceneObject::PassesOf<Recorder>() ==
              (engine::kFixedUpdatePass | engine::kUpdatePass | engine::kLateUpdatePass));

}  // namespace

// A system that adds or removes systems from its own call: the walk under way
// goes on over the list it began with (the removed one, freed by then, is not
// called again; under the sanitizers a freed list would show), and the
// change holds from the next walk.
TEST(EngineSystemsTest, SystemsChangedDuringAWalkTakeEffectAtTheNext) {
    struct Counting : System {
        std::vector<std::string>* log = nullptr;
        std::string name;
        std::function<void()> onEnd;
        void AfterFixedStep(Scene&) override { log->push_back(name + " step"); }
        void EndOfFrame(Scene&, float) override {
            log->push_back(name + " end");
            // The closure is moved out of the member before it runs, because it removes the very
            // system that holds it.
            if (onEnd) std::exchange(onEnd, nullptr)();
        }
    };
    std::vector<std::string> log;
    // The fixed step equals the tick below, so each tick runs one step and each system logs a
    // "step" entry before the "end" entries.
    Engine eng(EngineConfig{0.02f, 8});
    auto make = [&](const char* name) {
        auto s = std::make_shared<Counting>();
        s->log = &log;
        s->name = name;
        return s;
    };
    auto first = make("first"), second = make("second"), third = make("third");
    Counting* firstRaw = first.get();
    first->onEnd = [&] {
        eng.RemoveSystem(firstRaw);
        eng.AddSystem(third);
    };
    // Moving hands over the test's own reference, so removing the system can free it. That is why
    // the closure uses the raw pointer taken beforehand.
    eng.AddSystem(std::move(first));
    eng.AddSystem(second);
    eng.Tick(0.02f);
    // Although first leaves the list during its own call, second is not skipped, and third, added
    // in the same walk, is not called yet.
    EXPECT_EQ(log, (std::vector<std::string>{"first step", "second step", "first end", "second end"}));
    log.clear();
    eng.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"second step", "third step", "second end", "third end"}));
}
