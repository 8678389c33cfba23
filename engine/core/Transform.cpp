/*
 * Works out where a transform stands in the world from local position, rotation and scale, and
 * keeps the parent and child links. No world value is stored: reads climb the parents, and world
 * setters turn their input into local values through the parent. Setters end in Changed(), which
 * tells the watchers below. The subtree totals watchedBelow_ and uiBelow_ let that skip unwatched
 * branches, so each link made or cut must add or take them along the whole chain above.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

// A zero divisor gives 0 instead of infinity or NaN, as a parent flattened on an axis cannot be
// undone there: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
static Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

// One walk up the chain for all three: asking the parent for its position,
// turn and scale one by one walks it again at every level above.
Transform::Placement Transform::World() const {
    if (!parent_) return {localPosition_, localRotation_, localScale_};
    return Below(parent_->World());
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

// Stored relative to the parent, so the parent's later moves carry this transform along.
void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

void Transform::SetLocalRotation(Quat q) {
    // SetRotation and RotateAround end here too, so repeated turns do not let the quaternion's
    // length drift.
    localRotation_ = q.Normalized();
    eulerStale_ = true;
    Changed();
}

Vec3 Transform::LocalEulerAngles() const {
    if (eulerStale_) {
        localEuler_ = localRotation_.EulerAngles();
        eulerStale_ = false;
    }
    return localEuler_;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// World is parent * local, so local is the parent's inverse * world, in that order.
void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q); }

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    // Kept as given, not derived from the quaternion: 370 reads back as 370, not 10.
    localEuler_ = degrees;
    eulerStale_ = false;
    localRotation_ = Quat::Euler(degrees);
    Changed();
}

// The new turn stands left of the present rotation, which makes the axis a world one; on the right
// it would be the transform's own.
void Transform::RotateAround(Vec3 axis, float degrees) { SetRotation(Quat::AngleAxis(degrees, axis) * Rotation()); }

// Multiplied axis by axis, so the skew of a turned child under an unevenly scaled parent is not
// represented.
Vec3 Transform::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 world;
    TransformPoints(&local, &world, 1);
    return world;
}

void Transform::TransformPoints(const Vec3* local, Vec3* world, size_t count) const {
    const Placement w = World();
    for (size_t i = 0; i < count; ++i) world[i] = w.Apply(local[i]);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Placement w = World();
    // Undoes Placement::Apply in reverse: position, rotation, then scale. With position x 10, no
    // turn and scale 2, world x 14 becomes local 2.
    return SafeDivide(w.rotation.Inverse() * (world - w.position), w.scale);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // These must be read before DetachFromParent, while parent_ still leads to the old chain.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = object_->ActiveInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (watchedBelow_ > 0) parent_->CountWatched(watchedBelow_);
        for (Transform* t = parent_; t && uiBelow_ > 0; t = t->parent_) t->uiBelow_ += uiBelow_;
    }
    if (worldPositionStays) {
        // Uses the new parent_ to find local values that give the old world placement. A world
        // scale of 6 under a parent of 3 becomes a local 2.
        SetPosition(pos);
        SetRotation(rot);
        localScale_ = parent_ ? SafeDivide(scale, parent_->LossyScale()) : scale;
    }
    Changed();
    object_->OnHierarchyActiveMaybeChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    NoteIfUIBelow();
    // The ancestors lose this subtree's totals while parent_ still reaches them; the subtree keeps
    // its own for the next parent.
    if (watchedBelow_ > 0) parent_->CountWatched(-static_cast<long>(watchedBelow_));
    for (Transform* t = parent_; t && uiBelow_ > 0; t = t->parent_) t->uiBelow_ -= uiBelow_;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    // In a SetParent call, watchers hear of this while the transform is briefly a root, and again
    // once it is attached.
    Changed();
}

// Takes the first child of each name and does not go back: if only the second of two children "a"
// has a "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->object().Name() == part) { next = c; break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves cur at this and gives nullptr, not the transform itself.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places after removal: of four siblings three remain, so 0 to 3 are valid
    // and 3 is last. SetAsLastSibling passes 4 and relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    NoteIfUIBelow();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link lives inside the watcher, so a watcher can be in one list at a time, and only once.
    watcher.nextWatcher_ = firstWatcher_;
    firstWatcher_ = &watcher;
    CountWatched(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // `at` points to the link that leads to the watcher, so the first needs no special case. An
    // unknown watcher leaves the counts alone.
    for (TransformWatcher** at = &firstWatcher_; *at; at = &(*at)->nextWatcher_) {
        if (*at != &watcher) continue;
        *at = watcher.nextWatcher_;
        watcher.nextWatcher_ = nullptr;
        CountWatched(-1);
        return;
    }
}

void Transform::CountUI(long count) {
    uiOwn_ = static_cast<uint32_t>(uiOwn_ + count);
    for (Transform* t = this; t; t = t->parent_) t->uiBelow_ = static_cast<uint32_t>(t->uiBelow_ + count);
    UIChanges::Note();
}

void Transform::CountWatched(long count) {
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ = static_cast<uint32_t>(t->watchedBelow_ + count);
}

void Transform::NotifyWatchers() {
    for (TransformWatcher* w = firstWatcher_; w; w = w->nextWatcher_) w->OnTransformChanged();
    for (Transform* child : children_)
        if (child->watchedBelow_ > 0) child->NotifyWatchers();
}

}  // namespace engine
