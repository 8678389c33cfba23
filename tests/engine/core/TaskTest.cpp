/*
 * Checks how coroutine tasks owned by a component run against the engine's frames. The tests start
 * a coroutine through StartTask, drive frames by hand with Tick, and compare a shared string log
 * whose later entries carry the frame number they were written in. Starting runs the body up to
 * its first co_await, and the steps after that run inside later ticks. Stopping the task, or
 * deactivating or destroying its owner, ends it between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host : public Component {};

class TaskTest : public ::testing::Test {
protected:
    // The scene comes from the engine, the object from the scene and the host from the object.
    // Members initialise in declaration order, so these four must keep theirs.
    Engine eng;
    Scene& scene = eng.GetScene();
    SceneObject* obj = scene.CreateObject("host");
    Host* host = obj->AddComponent<Host>();
    std::vector<std::string> log;
};

// A coroutine keeps a reference parameter as a reference, so the vector must outlive every step
// that writes to it.
Task Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second@" + std::to_string(Time::FrameCount()));
    co_await NextFrame();
    log.push_back("third@" + std::to_string(Time::FrameCount()));
}

TEST_F(TaskTest, FirstStepRunsBeforeTheStarterContinuesThenOneStepPerFrame) {
    host->StartTask(Steps(log));
    log.push_back("starter");
    eng.Tick(0.01f);
    eng.Tick(0.01f);
    eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "starter", "second@1", "third@2"}));
}

class StartsInUpdate : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // The frame check makes this start one task only. Its first step logs inside frame 1's
        // Update, and the next must wait for frame 2 although frame 1 is still running.
        if (Time::FrameCount() == 1) StartTask(Steps(*log));
    }
};

TEST_F(TaskTest, TaskStartedDuringUpdateResumesNextFrameNotInTheSamePass) {
    auto* c = scene.CreateObject("c")->AddComponent<StartsInUpdate>();
    c->log = &log;
    eng.Tick(0.01f);
    eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second@2"}));
}

Task Waits(std::vector<std::string>& log, float seconds) {
    co_await WaitSeconds(seconds);
    log.push_back("done@" + std::to_string(Time::FrameCount()));
}

// Reaching the total is enough: four frames of 0.0125 s make 0.05 s, and the wait ends in the
// fourth, not the fifth.
TEST_F(TaskTest, WaitSecondsCountsScaledTime) {
    host->StartTask(Waits(log, 0.05f));
    for (int i = 0; i < 4; ++i) eng.Tick(0.0125f);  // 0.05 s after frame 4
    EXPECT_EQ(log, (std::vector<std::string>{"done@4"}));
}

TEST_F(TaskTest, WaitSecondsNeverEndsWhileTimeScaleIsZero) {
    host->StartTask(Waits(log, 0.05f));
    // Frames still count while time stands still, so after 100 frozen ticks the single running one
    // is frame 101. Its 0.1 s covers the whole 0.05 s wait.
    Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) eng.Tick(0.1f);
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    eng.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"done@101"}));
}

Task TwoWaits(std::vector<std::string>& log) {
    co_await WaitSeconds(1);
    log.push_back("a@" + std::to_string(Time::FrameCount()));
    co_await WaitSeconds(1);
    log.push_back("b@" + std::to_string(Time::FrameCount()));
}

// The second wait begins only when the first has ended, and the 9 s left over from the long frame
// are not credited to it. It needs its own 1 s, which frames 2 and 3 supply as 0.5 s each.
TEST_F(TaskTest, OneVeryLongFrameEndsOneWaitOnly) {
    host->StartTask(TwoWaits(log));
    eng.Tick(10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1"}));
    eng.Tick(0.5f);
    eng.Tick(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@3"}));
}

Task Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("child-end@" + std::to_string(Time::FrameCount()));
}

Task Parent(std::vector<std::string>& log) {
    log.push_back("parent-begin");
    co_await Child(log);
    log.push_back("parent-after@" + std::to_string(Time::FrameCount()));
}

Task Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}

Task ParentOfInstant(std::vector<std::string>& log) {
    co_await Instant(log);
    log.push_back("went-on");
}

TEST_F(TaskTest, NestedTaskStartsAtOnceAndItsEndResumesTheParentInTheSameFrame) {
    host->StartTask(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    for (int i = 0; i < 3; ++i) eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end@2", "parent-after@2"}));

    log.clear();
    // Instant never suspends, so child and parent both finish inside StartTask and no tick is
    // needed.
    host->StartTask(ParentOfInstant(log));
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "went-on"}));
}

Task TrackedParent(std::vector<std::string>& log, TaskHandle& child) {
    // Tracked fills the caller's handle when the nested task starts, which happens inside
    // StartTask, so the test can use it straight away.
    co_await Child(log).Tracked(child);
    log.push_back("parent-after");
}

TEST_F(TaskTest, ATrackedNestedTaskCanBeStoppedOnItsOwnAndItsParentWaitsToBeStopped) {
    TaskHandle child;
    TaskHandle parent = host->StartTask(TrackedParent(log, child));
    ASSERT_TRUE(child.IsRunning());
    eng.Tick(0.01f);
    // Stopping the child does not count as its end: the parent is not resumed and stays suspended
    // at its co_await until it is stopped itself.
    child.Stop();
    for (int i = 0; i < 4; ++i) eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin"}));
    EXPECT_TRUE(parent.IsRunning());
    parent.Stop();
    eng.Tick(0.01f);
    EXPECT_EQ(scene.Tasks().Count(), 0u);
}

TEST_F(TaskTest, StopEndsTheTaskAndItsChildAndStoppingTwiceIsHarmless) {
    TaskHandle h = host->StartTask(Parent(log));
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
    for (int i = 0; i < 5; ++i) eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    EXPECT_EQ(scene.Tasks().Count(), 0u);

    TaskHandle done = host->StartTask(Instant(log));
    // Instant has run to its end before StartTask returns, so the handle is already finished and
    // Stop has nothing to do.
    EXPECT_FALSE(done.IsRunning());
    done.Stop();
}

TEST_F(TaskTest, DeactivatingOrDestroyingTheOwnerStopsItsTasks) {
    host->StartTask(Steps(log));
    // Deactivation ends the task for good. Reactivating before the next tick does not bring it
    // back, so "second" never appears.
    obj->SetActive(false);
    obj->SetActive(true);
    eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    host->StartTask(Steps(log));
    scene.DestroyImmediate(obj);
    eng.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(scene.Tasks().Count(), 0u);
}

TEST_F(TaskTest, StartingOnAnInactiveObjectIsRefused) {
    obj->SetActive(false);
    // Emptied first so that the match below can only come from this refusal. The empty step log
    // also shows that calling Steps does not run its body; StartTask does.
    Log::ClearCaptured();
    TaskHandle h = host->StartTask(Steps(log));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Log::CapturedContains("inactive"));
}

class SelfStopper : public Component {
public:
    TaskHandle handle;
    int steps = 0;
    Task Run() {
        ++steps;
        // The first step runs inside StartTask, before the returned handle has been assigned, so
        // the task must wait a frame before it can use the handle to stop itself.
        co_await NextFrame();
        ++steps;
        handle.Stop();  // the rest of this step still runs
        co_await NextFrame();
        ++steps;
    }
};

TEST_F(TaskTest, ATaskCanStopItself) {
    auto* s = obj->AddComponent<SelfStopper>();
    s->handle = s->StartTask(s->Run());
    for (int i = 0; i < 4; ++i) eng.Tick(0.01f);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(scene.Tasks().Count(), 0u);
}

}  // namespace
