#pragma once
// The tween runner: three fixed-capacity lists of running cases, one per
// update list, each advanced once per pass of the engine's frame loop. The
// lists belong to the runner on the start-up object, which lives for the
// whole run; the class-wide operations reach it. With no runner a case is
// not registered and never runs (logged once).

#include <memory>
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenCases.h"

namespace Zandrel {

// The first runner drives the lists for the whole run; a second one stays idle.
class Tween : public engine::SceneSingleton<Tween, engine::SingletonRule::FirstStays> {
public:
    using TweenCallback = Zandrel::TweenCallback;

    // One update list. Slots may be empty between a removal and the next compaction.
    struct TweenList {
        std::vector<TweenCasePtr> tweens;
        int count = 0;
        bool hasActiveTweens = false;
        bool requiresActiveReorganization = false;
        int reorganizeFromID = -1;
        int maxActiveLookupID = -1;
        std::vector<TweenCase*> killingTweens;  // registered cases only, so never more than count
        int framesCount = 0;
    };

    static constexpr int GROWTH_STEP = 50;

    Tween();
    ~Tween() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // Makes the three lists at the given capacities; drops whatever was registered.
    static void Init(int updateCapacity = 300, int fixedCapacity = 30, int lateCapacity = 0, bool systemLogs = false);

    static void AddTween(const TweenCasePtr& tween, TweenType tweenType);
    // One pass of a list; the runner calls it from its frame callbacks.
    static void RunPass(TweenType tweenType);

    static TweenCasePtr DelayedCall(float delay, TweenCallback callback, bool unscaledTime = false,
                                    TweenType tweenType = TweenType::Frame);
    static TweenCasePtr DoFloat(float startValue, float resultValue, float time,
                                TweenCaseFloat::TweenFloatCallback callback, bool unscaledTime = false,
                                TweenType tweenType = TweenType::Frame);
    static TweenCasePtr DoColor(engine::ColorRGBA startValue, engine::ColorRGBA resultValue, float time,
                                TweenCaseColor::TweenColorCallback callback, bool unscaledTime = false,
                                TweenType tweenType = TweenType::Frame);
    // None for a list value other than the three.
    static TweenCasePtr NextFrame(TweenCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                  TweenType updateMethod = TweenType::Frame);
    static TweenCasePtr DoWaitForCondition(TweenCaseCondition::TweenConditionCallback callback,
                                           bool unscaledTime = false, TweenType tweenType = TweenType::Frame);

    static TweenCaseCollectionPtr BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void Remove(TweenType tweenType);
    static void RemoveAll();

    static const std::vector<TweenCasePtr>& UpdateTweens() { return Listed(TweenType::Frame).tweens; }
    static const std::vector<TweenCasePtr>& FixedTweens() { return Listed(TweenType::FixedStep).tweens; }
    static const std::vector<TweenCasePtr>& LateTweens() { return Listed(TweenType::LateFrame).tweens; }
    static int UpdateFramesCount() { return Listed(TweenType::Frame).framesCount; }
    static int FixedFramesCount() { return Listed(TweenType::FixedStep).framesCount; }
    static int LateFramesCount() { return Listed(TweenType::LateFrame).framesCount; }
    // The whole list, for diagnostics and tests; nullptr for an unknown type or without a runner.
    static const TweenList* List(TweenType tweenType);
    static bool SystemLogs() { return instance && instance->systemLogs; }

    TweenCaseCollectionPtr activeTweenCaseCollection;
    bool isActiveTweenCaseCollectionEnabled = false;

private:
    friend class TweenCase;
    static constexpr int LIST_COUNT = 3;

    // The runner's list; nullptr for an unknown type or without a runner.
    static TweenList* FindList(TweenType tweenType);
    // The same, or an empty list.
    static const TweenList& Listed(TweenType tweenType);
    void MakeLists(const int (&capacities)[LIST_COUNT]);
    static void Grow(TweenList& list, int index);
    static void Reorganize(TweenList& list);
    static void RemoveKilled(TweenList& list);
    static void MarkForKilling(TweenCase& tween);
    static void ForEachRegistered(TweenType tweenType, void (*action)(TweenCase&));

    TweenList lists_[LIST_COUNT];
    bool systemLogs = false;
};

// Runs the runner's late list after every other late update of the frame:
// the runner adds it to its own object with the last execution order, as
// its own order (early, for the per-frame list) would put the late list
// first.
class TweenLatePass : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace Zandrel
