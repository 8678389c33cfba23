/*
 * Tests the tween runner and the life of a case: starting, applying values, completing, being
 * killed, paused or collected, and leaving its list. Cases sit in separate lists for the frame,
 * fixed-step and late passes, and a pass visits its list in slot order. Most tests let cases write
 * to the fixture's journal, so comparing the journal checks both what ran and in which order. Kill
 * and Complete take effect in steps: the case is marked at once, while removal or the final
 * callbacks wait for a pass. Unless a test says otherwise, a frame lasts 0.25 s.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace Zandrel;
using engine::Log;
using tweentest::Journal;

namespace {

class TweenTest : public tweentest::TweenFixture {
protected:
    // A float tween that writes "name=value" on every application.
    TweenCasePtr Recorded(const std::string& name, float time, float from = 0, float to = 10) {
        // The name is copied into the callback, but the journal is reached through this, so the
        // case must not run after the test has ended.
        return Tween::DoFloat(from, to, time, [this, name](float v) { j.push_back(name + "=" + Fmt(v)); });
    }
    static std::string Fmt(float v) {
        char buf[32];
        // %g drops trailing zeros, so expected entries read "v=2.5" and "v=10".
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }
    TweenCallback Note(const std::string& text) {
        return [this, text] { j.push_back(text); };
    }
};

// QuadIn squares the progress: a quarter of the way gives 10 * 0.0625 = 0.625. The final 10
// appears twice because the last eased step is followed by a separate write of the end value.
TEST_F(TweenTest, FloatTweenAppliesEasedValuesThenTheEndValueThenCallbacksInOrder) {
    TweenCasePtr c = Recorded("v", 1.0f)->SetEasing(Ease::Type::QuadIn)->OnComplete(Note("first"));
    // Adds a second callback behind the first instead of replacing it.
    c->OnComplete(Note("second"));
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_EQ(j, (Journal{"v=0.625", "v=2.5", "v=5.625", "v=10", "v=10", "first", "second"}));
    EXPECT_TRUE(c->isCompleted);
    EXPECT_FALSE(c->isActive);
    EXPECT_EQ(c->activeId, -1);
    EXPECT_EQ(Count(), 0);
    Frame();
    EXPECT_EQ(j.size(), 7u) << "a completed case runs no more";
}

TEST_F(TweenTest, KilledCaseNeverCallsBackAndKillingAgainChangesNothing) {
    TweenCasePtr killed = Tween::DelayedCall(0.5f, Note("killed fired"));
    TweenCasePtr done = Tween::DelayedCall(0.0f, Note("done fired"));
    killed->Kill();
    // A repeated kill must not lower the list's count a second time.
    killed->Kill();
    Frame();
    EXPECT_EQ(j, (Journal{"done fired"}));
    EXPECT_FALSE(killed->isCompleted);
    EXPECT_EQ(killed->activeId, -1);
    EXPECT_EQ(Count(), 0);

    done->Kill();  // after completion: nothing visible
    done->Complete();
    TweenCasePtr next = Tween::DelayedCall(0.0f, Note("next fired"));
    // Slot 0 shows that killing and completing the finished case left the list's bookkeeping
    // untouched.
    EXPECT_EQ(next->activeId, 0);
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"done fired", "next fired"}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, MisuseOfACaseLeavesTheListSound) {
    // Killing a case that was never started, then starting it; starting a case twice.
    auto never = std::make_shared<TweenCaseDefault>();
    never->Kill();
    // Being killed is final, even for a case that never entered a list: starting it now adds
    // nothing.
    never->StartTween();
    EXPECT_EQ(Count(), 0);
    TweenCasePtr twice = Tween::DelayedCall(0.25f, Note("twice"));
    // DelayedCall has already started the case. A second entry would make the count 2 and the
    // callback fire twice.
    twice->StartTween();
    EXPECT_EQ(Count(), 1);
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"twice"}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, ACaseFromBeforeInitCanBeKilledWithoutTouchingTheNewLists) {
    TweenCasePtr old = Tween::DelayedCall(0.25f, Note("old"));
    Tween::Init();
    TweenCasePtr fresh = Tween::DelayedCall(0.25f, Note("fresh"));
    // Both cases were given slot 0, one in the lists before Init and one in those after it.
    // Removing by slot number alone would take out the fresh case.
    old->Kill();
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"fresh"}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, CollectionGathersCasesStartedWhileOpenAndNeverCompletesWithAKilledMember) {
    EXPECT_TRUE(TweenCaseCollection{}.IsComplete()) << "an empty collection is complete";

    TweenCaseCollectionPtr group = Tween::BeginTweenCaseCollection();
    TweenCasePtr a = Recorded("a", 0.5f);
    TweenCasePtr b = Tween::DelayedCall(0.5f, Note("b"));
    Tween::EndTweenCaseCollection();
    TweenCasePtr outside = Tween::DelayedCall(0.25f, Note("outside"));
    // The case started after the collection was closed is not a member.
    ASSERT_EQ(group->tweensCount, 2);
    EXPECT_EQ(group->TweenCases()[0], a);
    EXPECT_EQ(group->TweenCases()[1], b);

    b->Kill();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(a->isCompleted);
    // A killed case never becomes completed, so its group stays incomplete although the other
    // member has finished. Code that waits on such a group would wait forever.
    EXPECT_FALSE(group->IsComplete());

    // Closed straight away to get an empty collection; the two long cases are added by hand with
    // the + operator.
    TweenCaseCollectionPtr pair = Tween::BeginTweenCaseCollection();
    Tween::EndTweenCaseCollection();
    TweenCasePtr long1 = Tween::DelayedCall(10.0f, Note("long 1"));
    TweenCasePtr long2 = Tween::DelayedCall(20.0f, Note("long 2"));
    pair = pair + long1 + long2;
    EXPECT_EQ(pair->tweensCount, 2);
    EXPECT_FALSE(pair->IsComplete());
    // Marks the members to finish; their callbacks run in the Frame that follows, long before the
    // 10 and 20 seconds are up.
    pair->Complete();
    Frame();
    EXPECT_TRUE(pair->IsComplete());
    EXPECT_EQ(j, (Journal{"a=5", "outside", "a=10", "a=10", "long 1", "long 2"}))
        << "Complete finishes at the next pass";
    EXPECT_TRUE(outside->isCompleted);
}

// A case started during a pass lands behind the current slot and is still reached in that pass. It
// fires there if it is already due, so a zero delay runs at once while NextFrame with offset 1
// waits for the next pass.
TEST_F(TweenTest, CallbacksStartingAndKillingCasesWithinAPass) {
    TweenCasePtr later;
    TweenCasePtr first = Recorded("A", 0.0f);
    TweenCasePtr second = Recorded("B", 10.0f);
    TweenCasePtr third = Recorded("C", 10.0f);
    // Captures locals by reference, which works because the frames that run this callback are
    // ticked inside this test.
    first->OnComplete([&] {
        third->Kill();
        second->Kill();
        Tween::NextFrame(Note("same pass"), 0);
        Tween::NextFrame(Note("next pass"), 1);
        later = Tween::DelayedCall(0.0f, Note("started and finished"));
    });
    Frame();
    // B and C sit after A in the list: killed before their turn, they apply nothing.
    EXPECT_EQ(j, (Journal{"A=10", "A=10", "same pass", "started and finished"}));
    EXPECT_FALSE(third->isActive);
    EXPECT_EQ(third->activeId, -1) << "removed at the end of the pass that killed it";
    // What remains is the NextFrame case with offset 1.
    EXPECT_EQ(Count(), 1);
    j.clear();
    Frame();
    EXPECT_EQ(j, (Journal{"next pass"}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(TweenTest, CompactionKeepsSurvivorsInOrderWithActiveIdEqualToSlot) {
    std::vector<TweenCasePtr> cases;
    for (int i = 0; i < 7; ++i) cases.push_back(Tween::DelayedCall(100.0f, nullptr));
    cases[1]->Kill();
    cases[3]->Kill();
    cases[4]->Kill();
    cases[6]->Kill();
    // Killed cases keep their slots until this pass ends; then 0, 2 and 5 move up to slots 0, 1
    // and 2, and the next case gets slot 3.
    Frame();
    EXPECT_EQ(Count(), 3);
    TweenCasePtr added = Tween::DelayedCall(100.0f, nullptr);
    const auto& slots = Tween::UpdateTweens();
    const std::vector<TweenCasePtr> expected = {cases[0], cases[2], cases[5], added};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slots[i], expected[i]) << "slot " << i;
        EXPECT_EQ(slots[i]->activeId, i);
    }
    // Slots behind the survivors have to be cleared, or the list would keep finished cases alive.
    EXPECT_EQ(slots[4], nullptr);
    EXPECT_EQ(Tween::List(TweenType::Frame)->maxActiveLookupID, 3);

    // Only the last slot emptied.
    added->Kill();
    // With the last slot freed, the highest used slot must drop back so that the replacement gets
    // slot 3 again and not 4.
    Frame();
    TweenCasePtr replacement = Tween::DelayedCall(100.0f, nullptr);
    EXPECT_EQ(replacement->activeId, 3);
    EXPECT_EQ(Tween::List(TweenType::Frame)->maxActiveLookupID, 3);

    // Every slot emptied.
    Tween::Remove(TweenType::Frame);
    // Removal of the whole list also waits for a pass; afterwards numbering starts at 0 again.
    Frame();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Tween::DelayedCall(1.0f, nullptr)->activeId, 0);
}

TEST_F(TweenTest, The301stCaseGrowsTheListBy50WithTheWarning) {
    for (int i = 0; i < 300; ++i) Tween::DelayedCall(10.0f, nullptr);
    EXPECT_EQ(Tween::UpdateTweens().size(), 300u);
    // Filling the list to exactly 300 is still within its capacity and logs nothing; the next case
    // triggers the growth.
    EXPECT_TRUE(Log::Captured().empty());
    // Setting the time to 0 makes the new case finish in the next pass, which shows that a case
    // placed in the grown part is really run.
    Tween::DelayedCall(10.0f, Note("301st"))->SetTime(0.0f);
    EXPECT_EQ(Tween::UpdateTweens().size(), 350u);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(Log::Captured()[0].text,
              "[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change the default "
              "amount to prevent performance leak!");
    Frame();
    EXPECT_EQ(j, (Journal{"301st"}));
    EXPECT_EQ(Count(), 300);

    // The late list starts with no room at all.
    Log::ClearCaptured();
    // With a capacity of 0 the very first late case makes the list grow from 0 to 50.
    Tween::NextFrame(nullptr, 1, false, TweenType::LateFrame);
    EXPECT_TRUE(Log::CapturedContains("(late) was adjusted. Current size - 50."));
}

// Offsets count from the pass number at the time of the call. Outside a pass the count is still 0,
// so offsets 0 and 1 both fire in pass 1. Inside pass 1 the count is already 1, so offset 0 fires
// in pass 1 and offset 1 in pass 2.
TEST_F(TweenTest, NextFrameFiresInTheNextPassFromOutsideAndInTheSamePassWithOffsetZeroFromInside) {
    auto at = [this](const std::string& name) {
        return [this, name] { j.push_back(name + "@" + std::to_string(Tween::UpdateFramesCount())); };
    };
    const int now = Tween::UpdateFramesCount();
    ASSERT_EQ(now, 0);
    Tween::NextFrame(at("out0"), 0);
    Tween::NextFrame(at("out1"), 1);
    Tween::NextFrame(at("out2"), 2);
    Tween::DelayedCall(0.0f, [&] {
        Tween::NextFrame(at("in0"), 0);
        Tween::NextFrame(at("in1"), 1);
    });
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"out0@1", "out1@1", "in0@1", "out2@2", "in1@2"}));

    // An unknown list type yields a null case, so a caller must not chain calls on the result
    // without checking it.
    EXPECT_EQ(Tween::NextFrame(at("bad"), 1, false, static_cast<TweenType>(7)), nullptr);
    EXPECT_EQ(Count(), 0);

    // The late list counts its own passes.
    j.clear();
    Tween::NextFrame(at("late"), 1, false, TweenType::LateFrame);
    Frame();
    // The text shows the update count, as that is what the helper prints; the late count is
    // checked on its own below. Both stand at 3 after three frames.
    EXPECT_EQ(j, (Journal{"late@3"}));
    EXPECT_EQ(Tween::LateFramesCount(), 3);
}

// Writes into the journal from its late update.
class LateWriter : public engine::Component {
public:
    // The journal pointer is borrowed and must be set before the first late update.
    void LateUpdate() override { j->push_back("late update"); }
    Journal* j = nullptr;
};

TEST_F(TweenTest, TheLateListRunsAfterEveryOtherLateUpdateOfTheFrame) {
    // Made after the runner and ordered after it, so it would come second if
    // the late list ran in the runner's own place.
    engine::ExecutionOrder::Set<LateWriter>(500);
    scene.CreateObject("Writer")->AddComponent<LateWriter>()->j = &j;
    Tween::NextFrame(Note("late tween"), 1, false, TweenType::LateFrame);
    // At 0.25 s per frame, a delay of 0.3 s has not passed after one frame and is over after the
    // second.
    Tween::DelayedCall(0.3f, Note("late delay"), false, TweenType::LateFrame);
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"late update", "late tween", "late update", "late delay"}));
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledCasesWhileUnscaledOnesRunOn) {
    TweenCasePtr scaled = Recorded("s", 1.0f);
    TweenCasePtr unscaled = Tween::DoFloat(0, 10, 1.0f, [this](float v) { j.push_back("u=" + Fmt(v)); }, true);
    engine::Time::SetTimeScale(0.0f);
    Frame();
    Frame();
    // The progress itself must stay at 0, not merely the output, or the case would jump ahead once
    // time runs again.
    EXPECT_EQ(scaled->state, 0.0f);
    EXPECT_EQ(j, (Journal{"u=2.5", "u=5"}));
    engine::Time::SetTimeScale(1.0f);
    j.clear();
    Frame();
    EXPECT_EQ(j, (Journal{"s=2.5", "u=7.5"}));
}

// The paused second frame writes nothing, so resuming continues with 5 and does not skip to 7.5.
// Complete has to lift the pause of the list as well, because a paused case would not be visited
// by the pass that finishes it.
TEST_F(TweenTest, PauseFreezesResumeContinuesCompleteFinishesNextPass) {
    TweenCasePtr c = Recorded("v", 1.0f);
    Frame();
    c->Pause();
    Frame();
    Tween::ResumeAll();
    Frame();
    Tween::Pause(TweenType::Frame);
    c->Complete();  // also unpauses
    Frame();
    EXPECT_EQ(j, (Journal{"v=2.5", "v=5", "v=10", "v=10"}));
}

TEST_F(TweenTest, CustomEasingFollowsTheCurveOverItsLength) {
    EasingCurve curve;
    curve.keys = {{0, 0}, {1, 1}, {2, 1}};  // reaches the end halfway through
    Recorded("v", 1.0f)->EnableCustomEasing(curve);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(j, (Journal{"v=5", "v=10", "v=10"}));
}

TEST_F(TweenTest, FixedStepListAdvancesOncePerFixedStep) {
    engine::Time::SetFixedDeltaTime(0.05f);
    int calls = 0;
    Tween::DoFloat(0, 1, 1.0f, [&](float) { ++calls; }, false, TweenType::FixedStep);
    // A frame of 0.1 s holds two fixed steps of 0.05 s, and the tween is applied in both.
    Frame(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Tween::FixedFramesCount(), 2);
}

TEST_F(TweenTest, OnlyTheFirstRunnerDrivesTheListsAndItOutlivesSceneLoads) {
    scene.CreateObject("Second")->AddComponent<Tween>();
    TweenCasePtr c = Recorded("v", 1.0f);
    Frame();
    EXPECT_EQ(j, (Journal{"v=2.5"})) << "one pass per frame, not one per runner";
    // The new scene drops ordinary objects, but the runner and its lists carry on, so the tween
    // continues from 2.5 to 5.
    scene.Load([](engine::Scene& s) { s.CreateObject("Level"); });
    EXPECT_EQ(Tween::instance, runner);
    Frame();
    EXPECT_EQ(j.back(), "v=5");
}

}  // namespace
