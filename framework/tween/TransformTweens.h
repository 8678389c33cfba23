/*
 * Declares the calls that tween a transform's scale, position and rotation, each handing back a
 * TweenCasePtr on which the caller can chain easing or completion callbacks. The target comes by
 * reference, followed by the end value and the duration. unscaledTime picks which of a pass's two
 * time steps moves the case, so a scaled tween stands still while the time scale is zero.
 * tweenType picks the runner's list, and with it the engine callback in which the transform
 * changes. Default arguments fill from the right, so choosing a list means passing unscaledTime as
 * well.
 */
#pragma once
// Target operations on a scene object's transform.

#include <vector>

#include "engine/core/Transform.h"
#include "framework/tween/Tween.h"

namespace Zandrel {

// Used by DOLookAt2D alone. The choice also fixes the plane of the turn: Up and Right stay in the
// XY plane, Forward in the XZ plane.
enum class LookAtType { Up = 0, Right = 1, Forward = 2 };

TweenCasePtr DOScale(engine::Transform& target, engine::Vec3 scale, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
// One number stands for the whole scale here; use the Vec3 overload when the axes must end at
// different values.
TweenCasePtr DOScale(engine::Transform& target, float scale, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
TweenCasePtr DOScaleX(engine::Transform& target, float x, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);
TweenCasePtr DOScaleY(engine::Transform& target, float y, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);
TweenCasePtr DOScaleZ(engine::Transform& target, float z, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);

// Scale to firstScale, then to secondScale, each phase with its own duration and easing.
TweenCasePtr DOPushScale(engine::Transform& target, engine::Vec3 firstScale, engine::Vec3 secondScale,
                         float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                         Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                         TweenType tweenType = TweenType::Frame);
// The phases run one after the other, so their times add up: 0.1 and then 0.2 take 0.3 in total.
// Both easings come before unscaledTime and must be spelled out to reach it.
TweenCasePtr DOPushScale(engine::Transform& target, float firstScale, float secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                         Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                         TweenType tweenType = TweenType::Frame);

// With TweenType::LateFrame the move happens in the late pass, after the Update callbacks of that
// frame.
TweenCasePtr DOMove(engine::Transform& target, engine::Vec3 position, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Frame);
TweenCasePtr DOMoveX(engine::Transform& target, float x, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
TweenCasePtr DOMoveY(engine::Transform& target, float y, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
TweenCasePtr DOMoveZ(engine::Transform& target, float z, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Frame);
// Works relative to the parent, so a parent that moves meanwhile carries the object along.
TweenCasePtr DOLocalMove(engine::Transform& target, engine::Vec3 position, float time, bool unscaledTime = false,
                         TweenType tweenType = TweenType::Frame);
TweenCasePtr DOLocalMoveX(engine::Transform& target, float x, float time, bool unscaledTime = false,
                          TweenType tweenType = TweenType::Frame);
TweenCasePtr DOLocalMoveY(engine::Transform& target, float y, float time, bool unscaledTime = false,
                          TweenType tweenType = TweenType::Frame);
TweenCasePtr DOLocalMoveZ(engine::Transform& target, float z, float time, bool unscaledTime = false,
                          TweenType tweenType = TweenType::Frame);
// World position from where the target stands through every point in turn, at even speed.
TweenCasePtr DoPath(engine::Transform& target, std::vector<engine::Vec3> points, float time,
                    bool unscaledTime = false, TweenType tweenType = TweenType::Frame);

// Angles interpolate component-wise in degrees; rotations along the shorter arc.
TweenCasePtr DORotate(engine::Transform& target, engine::Vec3 eulerAngles, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);
// The two overloads can take different ways round: from 350 to 10 degrees the component-wise form
// goes back through 180 and turns 340 degrees, the shorter arc turns 20.
TweenCasePtr DORotate(engine::Transform& target, engine::Quat rotation, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);
TweenCasePtr DOLocalRotate(engine::Transform& target, engine::Quat rotation, float time, bool unscaledTime = false,
                           TweenType tweenType = TweenType::Frame);
// Takes angles where full turns matter: 0 to 720 on one axis makes two turns, while a Quat holds
// only the final orientation.
TweenCasePtr DOLocalRotate(engine::Transform& target, engine::Vec3 eulerAngles, float time,
                           bool unscaledTime = false, TweenType tweenType = TweenType::Frame);
// Turns the forward axis towards a world point.
TweenCasePtr DOLookAt(engine::Transform& target, engine::Vec3 point, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);
// Turns one axis towards a point within a plane: Up and Right about world Z, Forward about world Y.
TweenCasePtr DOLookAt2D(engine::Transform& target, engine::Vec3 point, LookAtType type, float time,
                        bool unscaledTime = false, TweenType tweenType = TweenType::Frame);

}  // namespace Zandrel
