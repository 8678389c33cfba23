/*
 * Carries optional changes for a pooled object, each stored as a value beside a flag telling
 * whether it was asked for. The flag is needed because a position of (0, 0, 0) may be a real
 * request or just the default. Setters don't clear one another, so position and localPosition can
 * both be flagged.
 */
#pragma once
// What to do to a pooled object as it is handed out. Each setter raises its
// apply flag and returns the same settings for chaining.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Zandrel {

struct PooledObjectSettings {
    explicit PooledObjectSettings(bool activateObject = true, bool useActiveOnHierarchyFlag = false)
        : activate(activateObject), useActiveOnHierarchy(useActiveOnHierarchyFlag) {}

    // Has no flag: activate always holds a decision, true unless the constructor or this call says
    // otherwise.
    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    PooledObjectSettings& SetPosition(engine::Vec3 value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(engine::Vec3 value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    PooledObjectSettings& SetEulerRotation(engine::Vec3 value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(engine::Vec3 value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    // A null value still raises the flag, so passing null differs from never calling this.
    PooledObjectSettings& SetParrent(engine::Transform* value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }

    bool activate;
    bool useActiveOnHierarchy;
    engine::Vec3 position;
    bool applyPosition = false;
    engine::Vec3 localPosition;
    bool applyLocalPosition = false;
    engine::Vec3 eulerRotation;
    bool applyEulerRotation = false;
    engine::Vec3 localScale{1, 1, 1};
    bool applyLocalScale = false;
    engine::Transform* parrent = nullptr;
    bool applyParrent = false;
};

}  // namespace Zandrel
