#pragma once
// Building blocks of the target operations: the base of the case kinds that
// animate a scene target, the kind that animates one property of it, and the
// helper that starts such a case.

#include <utility>

#include "engine/core/SceneObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCases.h"
#include "framework/tween/TweenMath.h"

namespace Zandrel {

// Base of the kinds that animate a property of a scene target; the case dies
// with the target's scene object.
template <class Target, class Value>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(Target& target, Value result) : tweenObject(&target), resultValue(std::move(result)) {}

    bool Validate() override { return parentObject.IsValid(); }

    Target* tweenObject;
    Value startValue{};
    Value resultValue;
};

// Property is a struct with static Get(Target&) -> Value and Set(Target&, Value).
template <class Target, class Value, class Property>
class TweenCaseProperty final : public TweenCaseFunction<Target, Value> {
public:
    TweenCaseProperty(Target& target, Value result) : TweenCaseFunction<Target, Value>(target, std::move(result)) {
        this->startValue = Property::Get(target);
    }
    void Invoke() override {
        Property::Set(*this->tweenObject,
                      TweenMath::Lerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Property::Set(*this->tweenObject, this->resultValue); }
};

// The colour of any target with Color() and SetColor() (graphics, trails).
template <class Target>
struct ColorProperty {
    static engine::ColorRGBA Get(Target& t) { return t.Color(); }
    static void Set(Target& t, engine::ColorRGBA c) { t.SetColor(c); }
};

// Its alpha alone: r, g, b are re-read and kept on every pass.
template <class Target>
struct AlphaProperty {
    static float Get(Target& t) { return t.Color().a; }
    static void Set(Target& t, float a) {
        engine::ColorRGBA c = t.Color();
        c.a = a;
        t.SetColor(c);
    }
};

// An action case that dies with the scene object it works on.
template <class T>
class TweenCaseObjectAction final : public TweenCaseAction<T> {
public:
    using TweenCaseAction<T>::TweenCaseAction;
    bool Validate() override { return this->parentObject.IsValid(); }
};

namespace detail {

// A property case on a component: it dies with the component's scene object.
template <class Property, class Target, class Value>
TweenCasePtr StartProperty(Target& target, Value result, float time, bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseProperty<Target, Value, Property>>(&target.object(), time, unscaledTime,
                                                                 tweenType, target, std::move(result));
}

}  // namespace detail

// Calls `action` with (start, end, eased t) on every pass while `owner` exists.
template <class T>
TweenCasePtr DOAction(engine::SceneObject& owner, typename TweenCaseAction<T>::Action action, T start, T end,
                      float time, bool unscaledTime = false, TweenType tweenType = TweenType::Frame) {
    return detail::StartCase<TweenCaseObjectAction<T>>(&owner, time, unscaledTime, tweenType, std::move(start),
                                                       std::move(end), std::move(action));
}

}  // namespace Zandrel
