/*
 * Starts tweens that drive a Transform's scale, position and rotation. Most entry points pick a
 * stateless accessor struct, whose Get and Set name the property, and give it with the end value
 * to detail::StartProperty. Two motions that a single blend cannot express have their own cases,
 * started through detail::StartCase: a two-phase scale and a path. Those cases read the start
 * value in their constructor, Invoke turns the current progress into a value on the Transform, and
 * DefaultComplete writes the exact end.
 */
#include "framework/tween/TransformTweens.h"

#include <utility>

#include "engine/core/PortableMath.h"
#include "engine/core/SceneObject.h"
#include "framework/tween/TweenTargets.h"

namespace Zandrel {
namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
// v is a copy, so the caller's vector is untouched: (1, 2, 3) with axis 1 and value 9 gives (1, 9,
// 3).
Vec3 WithAxis(Vec3 v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
    return v;
}

struct LocalScale {
    static Vec3 Get(Transform& t) { return t.LocalScale(); }
    static void Set(Transform& t, Vec3 v) { t.SetLocalScale(v); }
};
template <int A>
struct LocalScaleAxis {
    static float Get(Transform& t) { return Axis(t.LocalScale(), A); }
    // Reads the whole vector afresh on each write, so two tweens on different axes of one target
    // do not undo each other.
    static void Set(Transform& t, float v) { t.SetLocalScale(WithAxis(t.LocalScale(), A, v)); }
};
struct Position {
    static Vec3 Get(Transform& t) { return t.Position(); }
    static void Set(Transform& t, Vec3 v) { t.SetPosition(v); }
};
template <int A>
struct PositionAxis {
    static float Get(Transform& t) { return Axis(t.Position(), A); }
    static void Set(Transform& t, float v) { t.SetPosition(WithAxis(t.Position(), A, v)); }
};
struct LocalPosition {
    static Vec3 Get(Transform& t) { return t.LocalPosition(); }
    static void Set(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
};
template <int A>
struct LocalPositionAxis {
    static float Get(Transform& t) { return Axis(t.LocalPosition(), A); }
    static void Set(Transform& t, float v) { t.SetLocalPosition(WithAxis(t.LocalPosition(), A, v)); }
};
struct EulerAngles {
    static Vec3 Get(Transform& t) { return t.EulerAngles(); }
    static void Set(Transform& t, Vec3 v) { t.SetEulerAngles(v); }
};
struct Rotation {
    static Quat Get(Transform& t) { return t.Rotation(); }
    static void Set(Transform& t, Quat q) { t.SetRotation(q); }
};
struct LocalEulerAngles {
    static Vec3 Get(Transform& t) { return t.LocalEulerAngles(); }
    static void Set(Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }
};
struct LocalRotation {
    static Quat Get(Transform& t) { return t.LocalRotation(); }
    static void Set(Transform& t, Quat q) { t.SetLocalRotation(q); }
};

// Two phases over one case: start -> first, then first -> second.
class TweenCasePushScale final : public TweenCaseFunction<Transform, Vec3> {
public:
    TweenCasePushScale(Transform& t, Vec3 first, Vec3 second, float firstTime, float secondTime, Ease::Type firstEase,
                       Ease::Type secondEase)
        : TweenCaseFunction(t, second),
          firstScale(first),
          firstScaleTime(firstTime),
          secondScaleTime(secondTime),
          firstEasing(Ease::GetFunction(firstEase)),
          secondEasing(Ease::GetFunction(secondEase)) {
        // Read once, at construction: the first phase blends from this scale even if the target is
        // rescaled before the case first runs.
        startValue = t.LocalScale();
    }
    // Turns overall progress back into seconds and finds the phase. With times 0.2 and 0.3, state
    // 0.6 is 0.3 s: 0.1 s into the second phase, so p is 0.333. state is used as it stands,
    // without Interpolate, since each phase has its own ease.
    void Invoke() override {
        const float elapsed = state * (firstScaleTime + secondScaleTime);
        // With a first time of 0 the elapsed time is never below it, so the division by it is not
        // reached.
        if (elapsed < firstScaleTime) {
            tweenObject->SetLocalScale(TweenMath::Lerp(startValue, firstScale, firstEasing(elapsed / firstScaleTime)));
        } else {
            // A second time of 0 jumps to the end of the phase; the clamp below absorbs rounding
            // that puts p just above 1.
            float p = secondScaleTime > 0 ? (elapsed - firstScaleTime) / secondScaleTime : 1.0f;
            tweenObject->SetLocalScale(TweenMath::Lerp(firstScale, resultValue, secondEasing(p > 1.0f ? 1.0f : p)));
        }
    }
    void DefaultComplete() override { tweenObject->SetLocalScale(resultValue); }

    Vec3 firstScale;
    float firstScaleTime;
    float secondScaleTime;
    // References to the tables inside Ease::GetFunction, which outlive the case, so no function
    // object is copied.
    const Ease::EaseFunction& firstEasing;
    const Ease::EaseFunction& secondEasing;
};

// World position along a polyline, at even speed over its length.
class TweenCasePath final : public TweenCaseFunction<Transform, Vec3> {
public:
    // An empty path ends where it starts: the base takes the current position as the end value,
    // and points holds just that one entry.
    TweenCasePath(Transform& t, std::vector<Vec3> pathPoints)
        : TweenCaseFunction(t, pathPoints.empty() ? t.Position() : pathPoints.back()) {
        startValue = t.Position();
        // The current position comes first, so points and lengths are never empty and the first
        // leg leads from the target to the first given point.
        points.push_back(startValue);
        points.insert(points.end(), pathPoints.begin(), pathPoints.end());
        lengths.push_back(0);
        // From (0, 0, 0) through (3, 0, 0) to (3, 4, 0) the running lengths are 0, 3 and 7.
        for (size_t i = 1; i < points.size(); ++i) lengths.push_back(lengths.back() + Vec3::Distance(points[i - 1], points[i]));
    }
    // Easing applies to distance along the whole path, not per leg. With those lengths, eased
    // progress 0.5 is distance 3.5, which is 0.125 of the way along the second leg: (3, 0.5, 0).
    void Invoke() override { tweenObject->SetPosition(At(Interpolate(state) * lengths.back())); }
    void DefaultComplete() override { tweenObject->SetPosition(resultValue); }

    std::vector<Vec3> points;
    std::vector<float> lengths;  // running length at each point

private:
    Vec3 At(float distance) const {
        for (size_t i = 1; i < points.size(); ++i) {
            // The last leg also takes distances beyond the total, which an ease that overshoots
            // can give.
            if (distance <= lengths[i] || i + 1 == points.size()) {
                float span = lengths[i] - lengths[i - 1];
                // Two equal points in a row have no span; t = 1 avoids dividing by it.
                float t = span > 0 ? (distance - lengths[i - 1]) / span : 1.0f;
                return TweenMath::Lerp(points[i - 1], points[i], t);
            }
        }
        // Reached only when the path was empty and points holds the start alone.
        return points.front();
    }
};

}  // namespace

TweenCasePtr DOScale(Transform& target, Vec3 scale, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalScale>(target, scale, time, unscaledTime, tweenType);
}
TweenCasePtr DOScale(Transform& target, float scale, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalScale>(target, Vec3(scale, scale, scale), time, unscaledTime,
                                             tweenType);
}
TweenCasePtr DOScaleX(Transform& target, float x, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalScaleAxis<0>>(target, x, time, unscaledTime, tweenType);
}
TweenCasePtr DOScaleY(Transform& target, float y, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalScaleAxis<1>>(target, y, time, unscaledTime, tweenType);
}
TweenCasePtr DOScaleZ(Transform& target, float z, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalScaleAxis<2>>(target, z, time, unscaledTime, tweenType);
}

TweenCasePtr DOPushScale(Transform& target, Vec3 firstScale, Vec3 secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                         bool unscaledTime, TweenType tweenType) {
    // The duration given here must be the sum that Invoke multiplies state by, or the phases would
    // not last their stated times.
    return detail::StartCase<TweenCasePushScale>(&target.object(), firstScaleTime + secondScaleTime, unscaledTime,
                                                 tweenType, target, firstScale, secondScale, firstScaleTime,
                                                 secondScaleTime, firstScaleEasing, secondScaleEasing);
}
TweenCasePtr DOPushScale(Transform& target, float firstScale, float secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                         bool unscaledTime, TweenType tweenType) {
    return DOPushScale(target, Vec3(firstScale, firstScale, firstScale), Vec3(secondScale, secondScale, secondScale),
                       firstScaleTime, secondScaleTime, firstScaleEasing, secondScaleEasing, unscaledTime, tweenType);
}

TweenCasePtr DOMove(Transform& target, Vec3 position, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<Position>(target, position, time, unscaledTime, tweenType);
}
TweenCasePtr DOMoveX(Transform& target, float x, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<PositionAxis<0>>(target, x, time, unscaledTime, tweenType);
}
TweenCasePtr DOMoveY(Transform& target, float y, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<PositionAxis<1>>(target, y, time, unscaledTime, tweenType);
}
TweenCasePtr DOMoveZ(Transform& target, float z, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<PositionAxis<2>>(target, z, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalMove(Transform& target, Vec3 position, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalPosition>(target, position, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalMoveX(Transform& target, float x, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalPositionAxis<0>>(target, x, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalMoveY(Transform& target, float y, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalPositionAxis<1>>(target, y, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalMoveZ(Transform& target, float z, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalPositionAxis<2>>(target, z, time, unscaledTime, tweenType);
}
TweenCasePtr DoPath(Transform& target, std::vector<Vec3> points, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartCase<TweenCasePath>(&target.object(), time, unscaledTime, tweenType, target, std::move(points));
}

TweenCasePtr DORotate(Transform& target, Vec3 eulerAngles, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<EulerAngles>(target, eulerAngles, time, unscaledTime, tweenType);
}
TweenCasePtr DORotate(Transform& target, Quat rotation, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<Rotation>(target, rotation, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalRotate(Transform& target, Quat rotation, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalRotation>(target, rotation, time, unscaledTime, tweenType);
}
TweenCasePtr DOLocalRotate(Transform& target, Vec3 eulerAngles, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<LocalEulerAngles>(target, eulerAngles, time, unscaledTime, tweenType);
}

// The direction is fixed at the call: if the target moves while it turns, the tween still ends at
// this rotation.
TweenCasePtr DOLookAt(Transform& target, Vec3 point, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<Rotation>(target, TweenMath::LookRotation(point - target.Position()), time,
                                           unscaledTime, tweenType);
}

// Aims one axis of the target at the point by a single angle. The other two angles become 0, so
// any earlier tilt is gone at the end.
TweenCasePtr DOLookAt2D(Transform& target, Vec3 point, LookAtType type, float time, bool unscaledTime,
                        TweenType tweenType) {
    const Vec3 d = point - target.Position();
    Vec3 angles;
    switch (type) {
        case LookAtType::Up:
            // Atan2 measures from the x axis, and up lies 90 degrees past it: a point straight
            // above gives 90 - 90 = 0, one to the right gives -90.
            angles = {0, 0, engine::math::Atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f};
            break;
        case LookAtType::Right:
            angles = {0, 0, engine::math::Atan2(d.y, d.x) * engine::Mathf::Rad2Deg};
            break;
        case LookAtType::Forward:
            // A turn about y that ignores height: a point straight ahead on z gives 0 and one
            // along x gives 90.
            angles = {0, engine::math::Atan2(d.x, d.z) * engine::Mathf::Rad2Deg, 0};
            break;
    }
    return detail::StartProperty<Rotation>(target, Quat::Euler(angles), time, unscaledTime, tweenType);
}

}  // namespace Zandrel
