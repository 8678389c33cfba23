#pragma once
// The case kinds that carry no scene target: a delayed call, plain numbers and
// colours handed to a callback, next-frame calls, condition waits and actions.

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenMath.h"

namespace Zandrel {

// A delayed call: nothing to apply, only the completion callbacks.
class TweenCaseDefault : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke() override {}
    void DefaultComplete() override {}
};

// Hands the eased value from start to result to a callback on every pass.
template <class T>
class TweenCaseValue : public TweenCase {
public:
    using Callback = std::function<void(T value)>;

    TweenCaseValue(T start, T result, Callback cb)
        : startValue(start), resultValue(result), callback(std::move(cb)) {}

    bool Validate() override { return true; }
    void Invoke() override {
        if (callback) callback(TweenMath::Lerp(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override {
        if (callback) callback(resultValue);
    }

    T startValue;
    T resultValue;
    Callback callback;
};

class TweenCaseFloat : public TweenCaseValue<float> {
public:
    using TweenFloatCallback = Callback;
    using TweenCaseValue::TweenCaseValue;
};

class TweenCaseColor : public TweenCaseValue<engine::ColorRGBA> {
public:
    using TweenColorCallback = Callback;
    using TweenCaseValue::TweenCaseValue;
};

// Fires once its list's pass counter reaches resultFrame. The list is the
// case's tweenType, so one kind serves all three lists.
class TweenCaseNextFrame : public TweenCase {
public:
    TweenCaseNextFrame(TweenCallback cb, int offset) : callback(std::move(cb)), framesOffset(offset) {}

    TweenCasePtr StartTween() override;
    virtual bool CheckFrameState();

    bool Validate() override { return true; }
    void Invoke() override {
        if (CheckFrameState()) Complete();
    }
    void DefaultComplete() override {
        if (callback) callback();
    }

    TweenCallback callback;
    int resultFrame = 0;
    int framesOffset;
};

// Calls its callback with itself on every pass; the callback ends the wait with Complete().
class TweenCaseCondition : public TweenCase {
public:
    using TweenConditionCallback = std::function<void(TweenCaseCondition& tweenCase)>;

    explicit TweenCaseCondition(TweenConditionCallback cb) : callback(std::move(cb)) {}

    bool Validate() override { return true; }
    void Invoke() override {
        if (callback) callback(*this);
    }
    void DefaultComplete() override {}

    TweenConditionCallback callback;
};

// Hands (start, end, eased t) to an action; the action does the interpolating.
template <class T>
class TweenCaseAction : public TweenCase {
public:
    using Action = std::function<void(T start, T end, float t)>;

    TweenCaseAction(T start, T result, Action a)
        : action(std::move(a)), startValue(std::move(start)), resultValue(std::move(result)) {}

    bool Validate() override { return true; }
    void Invoke() override {
        if (action) action(startValue, resultValue, Interpolate(state));
    }
    void DefaultComplete() override {
        if (action) action(startValue, resultValue, 1.0f);
    }

    Action action;
    T startValue;
    T resultValue;
};

}  // namespace Zandrel
