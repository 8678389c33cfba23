#pragma once
// Position, rotation and scale of a scene object relative to its parent.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneMotion.h"
#include "engine/core/UIChanges.h"

namespace engine {

class SceneObject;
class Transform;

// Told when the transform it watches, or one above it, moves, turns,
// scales or changes parent: what is worked out from a world placement
// (trigger bounds) is kept until then. A watcher may not change transforms
// or watchers from the call.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *object_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed();
    }
    Vec3 Position() const;
    void SetPosition(Vec3 p);

    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Quat Rotation() const;
    void SetRotation(Quat q);

    // Euler angles in degrees. Local angles read back as they were set.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    // The same when the caller has the rotation of those angles already (an
    // animation that works it out by sums of angles): trusted as given.
    void SetLocalEulerAngles(Vec3 degrees, Quat rotation) {
        localEuler_ = degrees;
        eulerStale_ = false;
        localRotation_ = rotation;
        Changed();
    }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // Rotates by `degrees` about `axis`, in world space.
    void RotateAround(Vec3 axis, float degrees);

    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Changed();
    }
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    // Where the transform stands in the world, worked out up its parents.
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec3 Apply(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
    };
    Placement World() const;
    // The same from its parent's World() (a walk over many children works
    // each parent out once): the same numbers, bit for bit.
    Placement Below(const Placement& parent) const {
        return {parent.Apply(localPosition_), parent.rotation * localRotation_, Vec3::Scale(parent.scale, localScale_)};
    }

    Vec3 TransformPoint(Vec3 local) const;
    // The same for `count` points, the placement worked out once.
    void TransformPoints(const Vec3* local, Vec3* world, size_t count) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    Transform* Parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `worldPositionStays`.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;

    // A watcher stays until removed, and must be removed before it or this
    // transform goes; a transform costs nothing extra while nothing in its
    // subtree is watched.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class SceneObject;
    friend class Scene;
    void DetachFromParent();
    // Every change of place, turn, scale or parent.
    void Changed() {
        SceneMotion::Note();
        if (uiOwn_ > 0) UIChanges::Note();
        if (watchedBelow_ > 0) NotifyWatchers();
    }
    // Its subtree changed shape (parent, siblings, activation).
    void NoteIfUIBelow() const {
        if (uiBelow_ > 0) UIChanges::Note();
    }
    // Adds `count` UI elements to this object (and so to every subtree above).
    void CountUI(long count);
    // The watchers of this subtree, this transform's first.
    void NotifyWatchers();
    // Adds `count` watched transforms to this one and every one above it.
    void CountWatched(long count);

    SceneObject* object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformWatcher* firstWatcher_ = nullptr;
    uint32_t watchedBelow_ = 0;  // watchers on this transform and below it
    uint32_t uiBelow_ = 0;       // UI elements on this object and below it
    uint32_t uiOwn_ = 0;         // UI elements on this object
    Vec3 localPosition_{};
    Quat localRotation_{};
    // Worked out from the rotation when first read after a turn was set as a quaternion.
    mutable Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable bool eulerStale_ = false;
};

}  // namespace engine
