/*
 * Runs tweens from one runner component, keeping a separate slot list for frame, fixed-step and
 * late passes. AddTween puts a case in the first free slot; each pass advances the list's cases,
 * writes their values, fires callbacks on completion and kills what is done. Kill only queues a
 * case: RemoveKilled empties the slots after the walk, and Reorganize closes the gaps before the
 * next pass or registration. Slots therefore stay put while callbacks start or stop other tweens.
 * Without a runner, registration reports it and leaves the case unstarted.
 */
#include "framework/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Zandrel {
namespace {

// Indexed by TweenType, as are the capacities below, so both follow the enum's order.
const char* const LIST_LABELS[] = {"update", "fixed", "late"};
// Duration for cases that wait on a frame or a condition, so time does not end them first.
constexpr float ENDLESS = std::numeric_limits<float>::max();
constexpr int DEFAULT_CAPACITIES[] = {300, 30, 0};

// The time steps of a list's pass: scaled, then unscaled.
std::pair<float, float> Steps(TweenType type) {
    if (type == TweenType::FixedStep) {
        // At fixed step 0.02 and time scale 0.5, the unscaled step is 0.04; at scale 0 it falls
        // back to 0.02 rather than divide by zero.
        float fixed = engine::Time::FixedDeltaTime();
        float scale = engine::Time::TimeScale();
        // A fixed step covers fixed / scale seconds of real time.
        return {fixed, scale > 0 ? fixed / scale : fixed};
    }
    return {engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()};
}

}  // namespace

// ---- Case -------------------------------------------------------------------

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

// The list is chosen by the tweenType held now, so SetType has to come before this call. The case
// must already be owned by a shared_ptr, or shared_from_this throws.
TweenCasePtr TweenCase::StartTween() {
    TweenCasePtr self = shared_from_this();
    Tween::AddTween(self, tweenType);
    return self;
}

TweenCasePtr TweenCase::SetEasing(Ease::Type ease) {
    easeFunction = Ease::GetFunction(ease);
    return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(TweenCallback callback) {
    onCompleteCallback.push_back(std::move(callback));
    return shared_from_this();
}

TweenCasePtr TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetType(TweenType type) {
    tweenType = type;
    return shared_from_this();
}

TweenCasePtr TweenCase::EnableCustomEasing(EasingCurve curve) {
    auto shared = std::make_shared<const EasingCurve>(std::move(curve));
    easingCurve = shared;
    const float length = shared->LastKeyTime();
    // The curve's time axis may end anywhere: p is stretched by the last key time, so with a last
    // key at 2, p = 0.5 reads time 1. The capture keeps the curve alive.
    easeFunction = [shared, length](float p) { return shared->Evaluate(p * length); };
    return shared_from_this();
}

void TweenCase::Kill() {
    // A second queue entry would make RemoveKilled handle the case twice and lower the count
    // twice.
    if (isKilling) return;
    isActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
}

// Sets only flags: the list's next pass still runs Invoke, DefaultComplete and the callbacks. The
// pause is lifted because a paused case is skipped there.
void TweenCase::Complete() {
    isPaused = false;
    isCompleted = true;
    state = 1.0f;
}

TweenCasePtr TweenCaseNextFrame::StartTween() {
    // RunPass counts a frame before walking its cases, so with framesCount 10 and an offset of 1
    // the case is due in the next pass, 11.
    if (const Tween::TweenList* list = Tween::List(tweenType)) resultFrame = list->framesCount + framesOffset;
    return TweenCase::StartTween();
}

bool TweenCaseNextFrame::CheckFrameState() {
    const Tween::TweenList* list = Tween::List(tweenType);
    // At or past, not equal: a case paused over its due frame still ends.
    return list && list->framesCount >= resultFrame;
}

// ---- Runner component -------------------------------------------------------

Tween::Tween() { MakeLists(DEFAULT_CAPACITIES); }

Tween::~Tween() {
    // Cases outlive their runner when someone still holds them: a later Kill on one must find no slot.
    MakeLists({0, 0, 0});
}

void Tween::Awake() {
    if (!IsInstance()) return;
    scene().DontDestroyOnLoad(&object());
    engine::ExecutionOrder::Set<TweenLatePass>(std::numeric_limits<int>::max());
    object().AddComponent<TweenLatePass>();
}

void Tween::Update() {
    if (IsInstance()) RunPass(TweenType::Frame);
}

void Tween::FixedUpdate() {
    if (IsInstance()) RunPass(TweenType::FixedStep);
}

void TweenLatePass::LateUpdate() {
    const Tween* runner = Tween::instance;
    // Checks the runner's own switch, since disabling the runner leaves this separate component
    // running, and ignores a late pass on another runner's object.
    if (runner && &runner->object() == &object() && runner->Enabled()) Tween::RunPass(TweenType::LateFrame);
}

// ---- Lists ------------------------------------------------------------------

Tween::TweenList* Tween::FindList(TweenType tweenType) {
    int i = static_cast<int>(tweenType);
    return instance && i >= 0 && i < LIST_COUNT ? &instance->lists_[i] : nullptr;
}

const Tween::TweenList& Tween::Listed(TweenType tweenType) {
    static const TweenList none;
    const TweenList* list = FindList(tweenType);
    return list ? *list : none;
}

const Tween::TweenList* Tween::List(TweenType tweenType) { return FindList(tweenType); }

void Tween::Init(int updateCapacity, int fixedCapacity, int lateCapacity, bool logs) {
    if (!instance) {
        ReportMissing("[Tween]: There is no tween runner; tweens do not run");
        return;
    }
    // Replaces the lists, so tweens already running are dropped without their callbacks.
    instance->MakeLists({updateCapacity, fixedCapacity, lateCapacity});
    instance->systemLogs = logs;
}

void Tween::MakeLists(const int (&capacities)[LIST_COUNT]) {
    for (int i = 0; i < LIST_COUNT; ++i) {
        TweenList& list = lists_[i];
        // Cases of the old lists lose their slots: a later Kill on one must not touch the new lists.
        for (auto& slot : list.tweens) {
            if (!slot) continue;
            slot->registeredList_ = -1;
            slot->activeId = -1;
            slot->isActive = false;
        }
        list = TweenList{};
        list.tweens.resize(static_cast<size_t>(std::max(0, capacities[i])));
        list.killingTweens.reserve(list.tweens.size());
    }
}

void Tween::Grow(TweenList& list, int index) {
    list.tweens.resize(list.tweens.size() + GROWTH_STEP);
    list.killingTweens.reserve(list.tweens.size());
    engine::Log::Warning(std::string("[Tween]: The amount of the tweens (") + LIST_LABELS[index] +
                         ") was adjusted. Current size - " + std::to_string(list.tweens.size()) +
                         ". Change the default amount to prevent performance leak!");
}

void Tween::AddTween(const TweenCasePtr& tween, TweenType tweenType) {
    if (!instance) {
        ReportMissing("[Tween]: There is no tween runner; tweens do not run");
        return;
    }
    TweenList* found = FindList(tweenType);
    if (!tween || !found) return;
    // A case is registered once and never reused after it ended; a second
    // registration would leave a stale slot behind.
    if (tween->registeredList_ >= 0 || tween->isKilling) return;
    TweenList& list = *found;
    const int index = static_cast<int>(tweenType);

    if (list.count >= static_cast<int>(list.tweens.size())) Grow(list, index);
    // The new case goes to index count, which is sure to be free only when there are no gaps: with
    // three cases in slots 0, 2 and 3, index 3 would be overwritten.
    if (list.requiresActiveReorganization) Reorganize(list);

    tween->isActive = true;
    tween->registeredList_ = index;
    tween->activeId = list.count;
    list.tweens[static_cast<size_t>(list.count)] = tween;
    list.maxActiveLookupID = list.count;
    ++list.count;
    list.hasActiveTweens = true;

    if (instance->isActiveTweenCaseCollectionEnabled && instance->activeTweenCaseCollection)
        instance->activeTweenCaseCollection->AddTween(tween);
}

void Tween::Reorganize(TweenList& list) {
    if (list.count == 0) {
        list.maxActiveLookupID = -1;
        list.reorganizeFromID = -1;
        list.requiresActiveReorganization = false;
        return;
    }
    // The one gap is the last slot, so nothing has to move.
    if (list.reorganizeFromID == list.maxActiveLookupID) {
        --list.maxActiveLookupID;
        list.reorganizeFromID = -1;
        list.requiresActiveReorganization = false;
        return;
    }
    // Slides each later case down by the number of gaps before it, keeping their order. With slots
    // A, empty, C, empty, E the walk starts after index 1: C moves to 1, E to 2, and the highest
    // used index becomes 2.
    const int oldMax = list.maxActiveLookupID;
    list.maxActiveLookupID = list.reorganizeFromID - 1;
    int gap = 1;
    for (int i = list.reorganizeFromID + 1; i <= oldMax; ++i) {
        TweenCasePtr& slot = list.tweens[static_cast<size_t>(i)];
        if (!slot) {
            ++gap;
            continue;
        }
        const int target = i - gap;
        slot->activeId = target;
        list.tweens[static_cast<size_t>(target)] = std::move(slot);
        slot.reset();
        list.maxActiveLookupID = target;
    }
    list.requiresActiveReorganization = false;
    list.reorganizeFromID = -1;
}

void Tween::MarkForKilling(TweenCase& tween) {
    // An unregistered case has no slot to give back.
    if (tween.registeredList_ < 0 || !instance) return;
    // A raw pointer is enough: the slot's shared_ptr holds the case until RemoveKilled.
    instance->lists_[tween.registeredList_].killingTweens.push_back(&tween);
}

void Tween::RemoveKilled(TweenList& list) {
    for (auto it = list.killingTweens.rbegin(); it != list.killingTweens.rend(); ++it) {
        TweenCase& tween = **it;
        const int id = tween.activeId;
        tween.activeId = -1;
        tween.registeredList_ = -1;
        list.requiresActiveReorganization = true;
        // Keeps the lowest freed index, the point from which Reorganize must start.
        if (list.reorganizeFromID == -1 || id < list.reorganizeFromID) list.reorganizeFromID = id;
        --list.count;
        list.hasActiveTweens = list.count > 0;
        list.tweens[static_cast<size_t>(id)].reset();  // may free the case: last
    }
    list.killingTweens.clear();
}

void Tween::RunPass(TweenType tweenType) {
    TweenList* found = FindList(tweenType);
    if (!found) return;
    TweenList& list = *found;
    // Counted even with no tweens, so the frame number a next-frame case computes from always
    // moves on.
    ++list.framesCount;
    if (!list.hasActiveTweens) return;
    if (list.requiresActiveReorganization) Reorganize(list);

    const auto [step, unscaledStep] = Steps(tweenType);
    const bool timeStopped = engine::Time::TimeScale() == 0.0f;

    // The count is re-read on every turn: cases started by a callback run in this pass.
    // Slots never move during the pass; the array itself may grow, so index afresh.
    for (int i = 0; i < list.count; ++i) {
        TweenCase* tween = list.tweens[static_cast<size_t>(i)].get();
        if (!tween) continue;
        // A case that fails Validate is killed without completing, so its callbacks do not run.
        if (!tween->Validate()) {
            tween->Kill();
            continue;
        }
        // A killed case sits in its slot until the pass ends, so it has to be passed over here.
        if (!tween->isActive || tween->isPaused) continue;
        if (tween->isUnscaled) {
            tween->NextState(unscaledStep);
        } else {
            // At time scale 0 a scaled case is neither advanced nor written, even one marked by
            // Complete, until time moves again.
            if (timeStopped) continue;
            tween->NextState(step);
        }
        tween->Invoke();
        if (tween->isCompleted) {
            // Runs before the callbacks, so they see the end value already in place.
            tween->DefaultComplete();
            if (!tween->onCompleteCallback.empty()) {
                // Moved out so a callback that adds another to this case cannot disturb the walk.
                std::vector<TweenCallback> callbacks = std::move(tween->onCompleteCallback);
                tween->onCompleteCallback.clear();
                for (auto& callback : callbacks)
                    if (callback) callback();
            }
            tween->Kill();
        }
    }
    // After the walk, so neither slots nor case pointers change under it.
    RemoveKilled(list);
}

// ---- Case factories ---------------------------------------------------------

TweenCasePtr Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime, TweenType tweenType) {
    return detail::StartCase<TweenCaseDefault>(nullptr, delay, unscaledTime, tweenType)
        ->OnComplete(std::move(callback));
}

TweenCasePtr Tween::DoFloat(float startValue, float resultValue, float time, TweenCaseFloat::TweenFloatCallback callback,
                            bool unscaledTime, TweenType tweenType) {
    return detail::StartCase<TweenCaseFloat>(nullptr, time, unscaledTime, tweenType, startValue, resultValue,
                                             std::move(callback));
}

TweenCasePtr Tween::DoColor(engine::ColorRGBA startValue, engine::ColorRGBA resultValue, float time,
                            TweenCaseColor::TweenColorCallback callback, bool unscaledTime, TweenType tweenType) {
    return detail::StartCase<TweenCaseColor>(nullptr, time, unscaledTime, tweenType, startValue, resultValue,
                                             std::move(callback));
}

TweenCasePtr Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime, TweenType updateMethod) {
    // Returns null when no list can count frames, so callers have to test the result before
    // chaining.
    if (!FindList(updateMethod)) return nullptr;
    return detail::StartCase<TweenCaseNextFrame>(nullptr, ENDLESS, unscaledTime, updateMethod,
                                                 std::move(callback), framesOffset);
}

TweenCasePtr Tween::DoWaitForCondition(TweenCaseCondition::TweenConditionCallback callback, bool unscaledTime,
                                       TweenType tweenType) {
    return detail::StartCase<TweenCaseCondition>(nullptr, ENDLESS, unscaledTime, tweenType,
                                                 std::move(callback));
}

// ---- Collections and list-wide operations -----------------------------------

TweenCaseCollectionPtr Tween::BeginTweenCaseCollection() {
    auto collection = std::make_shared<TweenCaseCollection>();
    if (!instance) return collection;  // nothing will join it
    // A collection still open is replaced: it stays with its holder, but later cases join the new
    // one.
    instance->activeTweenCaseCollection = collection;
    instance->isActiveTweenCaseCollectionEnabled = true;
    return collection;
}

void Tween::EndTweenCaseCollection() {
    if (!instance) return;
    // Gives up the runner's share only; the caller's pointer keeps the collection.
    instance->activeTweenCaseCollection.reset();
    instance->isActiveTweenCaseCollectionEnabled = false;
}

// Walks up to the highest used index, not count, because gaps not yet closed can leave cases
// beyond count.
void Tween::ForEachRegistered(TweenType tweenType, void (*action)(TweenCase&)) {
    TweenList* list = FindList(tweenType);
    if (!list) return;
    // Kill only queues, so the slots stay put while this walks them.
    for (int i = 0; i <= list->maxActiveLookupID && i < static_cast<int>(list->tweens.size()); ++i)
        if (TweenCase* tween = list->tweens[static_cast<size_t>(i)].get()) action(*tween);
}

void Tween::Pause(TweenType tweenType) {
    ForEachRegistered(tweenType, [](TweenCase& t) { t.Pause(); });
}
void Tween::Resume(TweenType tweenType) {
    ForEachRegistered(tweenType, [](TweenCase& t) { t.Resume(); });
}
// Kills without completing, so callbacks do not run; the slots are emptied at the end of a pass
// over the list.
void Tween::Remove(TweenType tweenType) {
    ForEachRegistered(tweenType, [](TweenCase& t) { t.Kill(); });
}

void Tween::PauseAll() {
    for (int i = 0; i < LIST_COUNT; ++i) Pause(static_cast<TweenType>(i));
}
void Tween::ResumeAll() {
    for (int i = 0; i < LIST_COUNT; ++i) Resume(static_cast<TweenType>(i));
}
void Tween::RemoveAll() {
    for (int i = 0; i < LIST_COUNT; ++i) Remove(static_cast<TweenType>(i));
}

}  // namespace Zandrel
