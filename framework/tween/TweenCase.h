#pragma once
// A running animation. Cases are shared: the runner holds them while they are
// registered, and callers may keep one to kill it later.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/tween/Ease.h"
#include "framework/tween/EasingCurve.h"

namespace Zandrel {

// The update list a case belongs to.
enum class TweenType { Frame = 0, FixedStep = 1, LateFrame = 2 };

using TweenCallback = std::function<void()>;

class TweenCase;
using TweenCasePtr = std::shared_ptr<TweenCase>;

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    TweenCase();
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;
    virtual ~TweenCase() = default;

    // Registers the case with the runner under its tweenType.
    virtual TweenCasePtr StartTween();
    // May the case still run? A failing case is killed without applying anything.
    virtual bool Validate() = 0;
    // Applies the value for the current progress.
    virtual void Invoke() = 0;
    // Applies the exact end value (or fires the case's own callback) once, at completion.
    virtual void DefaultComplete() = 0;

    TweenCasePtr SetEasing(Ease::Type ease);
    TweenCasePtr OnComplete(TweenCallback callback);
    TweenCasePtr SetTime(float newDelay);
    TweenCasePtr SetUnscaledMode(bool unscaled);
    TweenCasePtr SetType(TweenType type);
    TweenCasePtr EnableCustomEasing(EasingCurve curve);

    // Stops the case for good: no further change, no callback.
    void Kill();
    // Finishes the case at its list's next pass.
    void Complete();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    float Interpolate(float p) const { return easeFunction(p); }
    void NextState(float deltaTime) {
        // A zero (or negative) duration completes at once rather than dividing by zero.
        state = delay > 0 ? state + deltaTime / delay : 1.0f;
        state = state < 0 ? 0.0f : (state > 1.0f ? 1.0f : state);
        if (state >= 1.0f) isCompleted = true;
    }

    int activeId = -1;
    float delay = 0;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    TweenType tweenType = TweenType::Frame;
    bool isKilling = false;
    float state = 0;
    Ease::EaseFunction easeFunction;
    engine::ObjectRef parentObject;
    std::vector<TweenCallback> onCompleteCallback;
    std::shared_ptr<const EasingCurve> easingCurve;

private:
    friend class Tween;
    int registeredList_ = -1;  // the list holding the case, fixed at registration
};

namespace detail {

// Makes a case of kind Case, sets its duration, time mode and list, and registers it.
// A null `owner` leaves the case tied to no scene object.
template <class Case, class... Args>
TweenCasePtr StartCase(engine::SceneObject* owner, float time, bool unscaledTime, TweenType tweenType,
                       Args&&... args) {
    auto tween = std::make_shared<Case>(std::forward<Args>(args)...);
    tween->parentObject = engine::ObjectRef(owner);
    tween->delay = time;
    tween->isUnscaled = unscaledTime;
    tween->tweenType = tweenType;
    return tween->StartTween();
}

}  // namespace detail

}  // namespace Zandrel
