/*
 * Carries a change of active or enabled state from the call that makes it to the component
 * callbacks. An object caches whether it is active in the hierarchy, worked out from its own flag
 * and its parent's cached one; a change to either leads to RefreshActive, which updates the caches
 * and then announces each change through the scene. Components follow the same route for their own
 * enabled flag, and also tell the scene when they may join or leave its passes.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/SceneMotion.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    SceneMotion::Note();
    if (uiElement_) UIChanges::Note();
    if (enabled)
        scene().NoteMayRun(*this);
    else if (running_)
        scene().NoteMaySleep();
    // Under an inactive object, or before the component has woken, only the flag is recorded and
    // neither callback is reached from here.
    if (!object_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !enableCalled_) {
        scene().OnComponentEnabled(*this);
    } else if (!enabled && enableCalled_) {
        // Cleared before the callback, so a SetEnabled(true) made inside OnDisable finds the
        // component off and goes through OnComponentEnabled again.
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::SetIdle(bool idle) {
    if (idle_ == idle) return;
    idle_ = idle;
    if (!object_) return;  // not attached yet: it joins the passes as it is
    if (idle)
        scene().NoteMaySleep();
    else
        scene().NoteMayRun(*this);
}

TaskHandle Component::StartTask(Task task) {
    if (!object_->ActiveInHierarchy() || destroyed_) {
        Log::Error("Task couldn't be started because '" + object_->Name() + "' is inactive");
        return {};
    }
    return scene().Tasks().Start(std::move(task), this);
}

void Component::StopAllTasks() { scene().Tasks().StopOwnedBy(this); }

// Registration comes last, so the scene receives a component that already has its object, order
// and passes.
void SceneObject::Attach(std::unique_ptr<Component> c, int order, uint8_t passes) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->order_ = order;
    raw->passes_ = passes;
    components_.push_back(std::move(c));
    if (raw->uiElement_) transform_.CountUI(1);
    scene_->RegisterComponent(*raw);
}

// Reads the parent's cached flag instead of climbing to the root, so a parent must be brought up
// to date before its children.
bool SceneObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_ || destroyed_) return false;
    const SceneObject* p = Parent();
    return p ? p->activeInHierarchy_ : true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    SceneMotion::Note();
    transform_.NoteIfUIBelow();
    RefreshActive();
}

void SceneObject::OnHierarchyActiveMaybeChanged(bool /*wasActive*/) { RefreshActive(); }

// Lists parents before children. With A over B over C and B switched off itself, deactivating A
// lists A alone: B was inactive already, so C is never visited.
void SceneObject::CollectActiveChanges(std::vector<SceneObject*>& changed) {
    bool now = ComputeActiveInHierarchy();
    // Children follow this object only, so an unchanged state stops the walk.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (Transform* child : transform_.Children()) child->object().CollectActiveChanges(changed);
}

void SceneObject::AnnounceActiveChange() {
    if (activeInHierarchy_) {
        scene_->OnObjectActivated(*this);
        return;
    }
    scene_->OnObjectDeactivated(*this);
    if (activationListener_) activationListener_->OnLeftHierarchy(*this, listenerTag_);
}

void SceneObject::RefreshActive() {
    if (transform_.Children().empty()) {
        // The common case (pooled leaves): no list needed.
        bool now = ComputeActiveInHierarchy();
        if (now == activeInHierarchy_) return;
        activeInHierarchy_ = now;
        AnnounceActiveChange();
        return;
    }
    // Flags first for the whole subtree, then callbacks, so OnEnable sees a settled hierarchy.
    std::vector<SceneObject*> changed;
    CollectActiveChanges(changed);
    // A callback earlier in the list may destroy an object further on, which is then passed over.
    for (SceneObject* o : changed)
        if (!o->destroyed_) o->AnnounceActiveChange();
}

}  // namespace engine
