#pragma once
// A scene object: name, tag, active flag, a transform and its components.
// Objects are owned by their Scene; hold them through ObjectRef / Ref<T>.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneObject;

// Told when an object stops being active in the hierarchy (pools use it to
// find free copies without walking every copy).
class ActivationListener {
public:
    virtual void OnLeftHierarchy(SceneObject& object, uint32_t tag) = 0;

protected:
    ~ActivationListener() = default;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    // Order of creation in its scene: later objects have larger numbers.
    uint64_t Serial() const { return serial_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    SceneObject* Parent() const { return transform_.Parent() ? &transform_.Parent()->object() : nullptr; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ExecutionOrder::Get<T>(), PassesOf<T>());
        return raw;
    }

    // A callback named through T still has Component's type when no class on
    // the way overrides it.
    template <class T>
    static constexpr uint8_t PassesOf() {
        using Callback = void (Component::*)();
        uint8_t passes = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) passes |= kFixedUpdatePass;
        if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) passes |= kUpdatePass;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) passes |= kLateUpdatePass;
        return passes;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // One listener per object; nullptr removes it. `tag` is handed back in each call.
    void SetActivationListener(ActivationListener* listener, uint32_t tag) {
        activationListener_ = listener;
        listenerTag_ = tag;
    }

    // Called by Transform after re-parenting.
    void OnHierarchyActiveMaybeChanged(bool wasActive);

private:
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_.Children()) child->object().CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c, int order, uint8_t passes);
    bool ComputeActiveInHierarchy() const;
    // Brings activeInHierarchy_ of this subtree up to date and runs the callbacks.
    void RefreshActive();
    void CollectActiveChanges(std::vector<SceneObject*>& changed);
    // The callbacks for a changed activeInHierarchy_: the components', then the listener's.
    void AnnounceActiveChange();

    Scene* scene_;
    uint64_t serial_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;  // kept across scene loads
    ActivationListener* activationListener_ = nullptr;
    uint32_t listenerTag_ = 0;
};

// A handle to a scene object that tells whether the object still exists.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* o) : weak_(o ? o->weak_from_this() : std::weak_ptr<SceneObject>{}), raw_(o) {}
    SceneObject* Get() const { return IsValid() ? raw_ : nullptr; }
    bool IsValid() const { return raw_ && !weak_.expired() && !raw_->IsDestroyed(); }
    explicit operator bool() const { return IsValid(); }
    SceneObject* operator->() const { return Get(); }
    bool operator==(const ObjectRef& o) const { return raw_ == o.raw_; }

private:
    std::weak_ptr<SceneObject> weak_;
    SceneObject* raw_ = nullptr;
};

// A handle to a component that tells whether it (and its object) still exists.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c) : obj_(c ? &c->object() : nullptr), raw_(c) {}
    T* Get() const { return IsValid() ? raw_ : nullptr; }
    bool IsValid() const { return raw_ && obj_.IsValid() && !raw_->IsDestroyed(); }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    bool operator==(const Ref& o) const { return raw_ == o.raw_; }

private:
    ObjectRef obj_;
    T* raw_ = nullptr;
};

}  // namespace engine
