#pragma once
// The tween runner: three fixed-capacity lists of running cases, one per
// update list, each advanced once per pass of the engine's frame loop. Its
// state is class-wide; the component only drives the passes.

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

    static const std::vector<TweenCasePtr>& UpdateTweens() { return Lists()[0].tweens; }
    static const std::vector<TweenCasePtr>& FixedTweens() { return Lists()[1].tweens; }
    static const std::vector<TweenCasePtr>& LateTweens() { return Lists()[2].tweens; }
    static int UpdateFramesCount() { return Lists()[0].framesCount; }
    static int FixedFramesCount() { return Lists()[1].framesCount; }
    static int LateFramesCount() { return Lists()[2].framesCount; }
    // The whole list, for diagnostics and tests; nullptr for an unknown type.
    static const TweenList* List(TweenType tweenType);
    static bool SystemLogs() { return systemLogs; }

    inline static TweenCaseCollectionPtr activeTweenCaseCollection;
    inline static bool isActiveTweenCaseCollectionEnabled = false;

private:
    friend class TweenCase;

    static TweenList* Lists();
    static TweenList* FindList(TweenType tweenType);
    static void Grow(TweenList& list, int index);
    static void Reorganize(TweenList& list);
    static void RemoveKilled(TweenList& list);
    static void MarkForKilling(TweenCase& tween);
    static void ForEachRegistered(TweenType tweenType, void (*action)(TweenCase&));

    inline static bool systemLogs = false;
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
