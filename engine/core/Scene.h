#pragma once
// The scene: owns every scene object, drives the component lifecycle passes,
// the frame tasks and end-of-frame destruction, and reloads itself.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneMotion.h"
#include "engine/core/UIChanges.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace engine {

// Told just before the scene is drawn: what only a picture needs (decoration
// that moves every frame) is worked out there, so a host that never draws
// never pays for it. Added and removed by its owner, which goes first.
class DrawPreparer {
public:
    virtual void BeforeDraw() = 0;

protected:
    ~DrawPreparer() = default;
};

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene() { UIChanges::Note(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new active object, a root unless `parent` is given.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A fresh tree from a registered template; an unknown name logs an error and yields nullptr.
    SceneObject* Instantiate(const std::string& templateName, SceneObject* parent = nullptr);

    // Takes effect at the end of the frame.
    void Destroy(SceneObject* object);
    // Takes effect at once: OnDisable, OnDestroy, handles invalid.
    void DestroyImmediate(SceneObject* object);
    // One component, leaving its object and the object's other components:
    // OnDisable and OnDestroy at the end of the frame.
    void DestroyComponent(Component* component);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            for (auto& c : o->components_)
                if (!c->destroyed_)
                    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // First object with this name (active ones only unless asked).
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;
    const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const;

    // The object (made a root if needed) survives Load and Reload.
    void DontDestroyOnLoad(SceneObject* object);
    // Destroys every object not kept, then runs the builder. Load runs at once;
    // RequestReload runs the current builder again at the end of the frame.
    void Load(Builder builder);
    void RequestReload() { reloadRequested_ = true; }

    // Objects made between BeginBatch and EndBatch get Awake/OnEnable at EndBatch,
    // in execution order, so a tree is whole before its components wake.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    TaskScheduler& Tasks() { return tasks_; }

    // Whoever draws the scene calls PrepareDraw before it reads a placement.
    void AddDrawPreparer(DrawPreparer& preparer) { drawPreparers_.push_back(&preparer); }
    void RemoveDrawPreparer(DrawPreparer& preparer) { std::erase(drawPreparers_, &preparer); }
    void PrepareDraw() {
        const SceneMotion::Decoration decoration;
        for (DrawPreparer* preparer : drawPreparers_) preparer->BeforeDraw();
    }

    // The passes of a frame, run by Engine::Tick.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationFocus(bool hasFocus);
    void EndFrame();

    // Lifecycle hooks used by SceneObject and Component.
    void RegisterComponent(Component& c);
    void OnObjectActivated(SceneObject& o);
    void OnObjectDeactivated(SceneObject& o);
    void OnComponentEnabled(Component& c);
    // The component may have become enabled and active: it joins the passes
    // it takes part in (once it has been merged into the scene's lists).
    void NoteMayRun(Component& c);
    // It may have stopped being so: it leaves the run lists at a later sweep.
    void NoteMaySleep() { ++sleepersNoted_; }

private:
    // One pass's components that are enabled in an active object (plus some
    // that stopped being so lately), in execution order. Sleeping ones leave
    // at a sweep at the end of a frame, so a pass walks mostly what may run.
    struct RunList {
        static constexpr size_t kIdle = static_cast<size_t>(-1);
        std::vector<Component*> items;
        size_t cursor = kIdle;  // the index being run while the pass walks
    };
    template <class F>
    void ForEachRunnable(RunList& list, F&& f);
    // Execution order first, then the order the components were registered in.
    static bool Sooner(const Component* a, const Component* b);
    // Puts list[mid, end), in order itself, in its place among list[0, mid).
    static void MergeSorted(std::vector<Component*>& list, size_t mid);
    void JoinRunLists(const std::vector<Component*>& sortedAwake);
    void DropSleepers();
    void Wake(Component& c);
    void MergePending();
    void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out);
    // Destroys every root with its subtree; kept objects stay when asked.
    void DestroyRoots(bool keepPersistent);
    void DestroyComponentNow(Component& c);

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Component*> behaviours_;  // sorted by (order, seq)
    // The same order, only the components that override each pass's callback.
    RunList fixedUpdaters_;
    RunList updaters_;
    RunList lateUpdaters_;
    std::vector<Component*> pending_;     // joined at the next pass
    std::vector<Component*> startQueue_;
    std::vector<Component*> deferredWake_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    TaskScheduler tasks_;
    std::vector<DrawPreparer*> drawPreparers_;
    Builder builder_;
    uint64_t nextSeq_ = 0;
    uint64_t nextObjectSerial_ = 0;
    int batchDepth_ = 0;
    bool reloadRequested_ = false;
    bool anyDestroyed_ = false;
    size_t sleepersNoted_ = 0;  // since the last sweep of the run lists
};

}  // namespace engine
