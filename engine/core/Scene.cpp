#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneMotion.h"
#include "engine/core/Templates.h"

namespace engine {
namespace {
constexpr uint8_t kAllPasses = kFixedUpdatePass | kUpdatePass | kLateUpdatePass;
}  // namespace

Scene::~Scene() {
    UIChanges::Note();
    // Tasks first: their owners must still exist when they end.
    tasks_.StopAll();
    // Every object leaves through OnDisable/OnDestroy, so singletons can let go
    // of themselves: the scene's own first, then the objects kept across
    // loads (the run's services), which the scene's objects may still call
    // as they go.
    DestroyRoots(true);
    DestroyRoots(false);
    tasks_.StopAll();
    objects_.clear();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneMotion::Note();
    auto obj = std::make_shared<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    raw->serial_ = ++nextObjectSerial_;
    if (parent && !parent->destroyed_) {
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    objects_.push_back(std::move(obj));
    return raw;
}

SceneObject* Scene::Instantiate(const std::string& templateName, SceneObject* parent) {
    const Templates::Builder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error("Instantiate: unknown template '" + templateName + "'");
        return nullptr;
    }
    BeginBatch();
    SceneObject* root = (*builder)(*this, parent);
    EndBatch();
    return root;
}

void Scene::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> wake;
    wake.swap(deferredWake_);
    std::stable_sort(wake.begin(), wake.end(), Sooner);
    for (Component* c : wake)
        if (!c->destroyed_ && c->object_->activeInHierarchy_) Wake(*c);
}

void Scene::RegisterComponent(Component& c) {
    c.seq_ = ++nextSeq_;
    pending_.push_back(&c);
    if (!c.object_->activeInHierarchy_) return;
    if (batchDepth_ > 0) {
        deferredWake_.push_back(&c);
    } else {
        Wake(c);
    }
}

void Scene::Wake(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.BeforeAwake();
        c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.object_->activeInHierarchy_) OnComponentEnabled(c);
}

void Scene::OnComponentEnabled(Component& c) {
    c.enableCalled_ = true;
    // Once: a pooled copy is enabled as it is made, and again as it is handed out.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
    c.OnEnable();
}

void Scene::OnObjectActivated(SceneObject& o) {
    // By index: a callback may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        NoteMayRun(*c);
        if (batchDepth_ > 0) {
            deferredWake_.push_back(c);
        } else if (!c->destroyed_ && o.activeInHierarchy_) {
            Wake(*c);
        }
    }
}

void Scene::OnObjectDeactivated(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->running_) NoteMaySleep();
        tasks_.StopOwnedBy(c);
        if (c->enableCalled_ && !c->destroyed_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
}

bool Scene::Sooner(const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->seq_ < b->seq_;
}

void Scene::MergeSorted(std::vector<Component*>& list, size_t mid) {
    // Newcomers were registered last, so among equal orders they go last. A
    // board's pools add thousands at a time, most often of one order: they
    // go in as a block, with no comparison of every pair.
    const auto first = list.begin(), middle = first + static_cast<std::ptrdiff_t>(mid), last = list.end();
    if (middle == first || middle == last || !Sooner(*middle, *(middle - 1))) return;
    if (!Sooner(*middle, *(last - 1))) {
        std::rotate(std::upper_bound(first, middle, *middle, Sooner), middle, last);
        return;
    }
    std::inplace_merge(first, middle, last, Sooner);
}

void Scene::MergePending() {
    if (pending_.empty()) return;
    std::vector<Component*> add;
    add.swap(pending_);
    // Few walks over the newcomers: a board's pools add many thousands, and
    // each visit of one is a trip to memory.
    size_t kept = 0;
    bool inOrder = true;
    for (Component* c : add) {
        if (c->destroyed_) continue;
        if (kept > 0 && Sooner(c, add[kept - 1])) inOrder = false;
        add[kept++] = c;
    }
    add.resize(kept);
    if (!inOrder) std::stable_sort(add.begin(), add.end(), Sooner);
    const size_t mid = behaviours_.size();
    behaviours_.insert(behaviours_.end(), add.begin(), add.end());
    MergeSorted(behaviours_, mid);
    size_t awake = 0;
    for (Component* c : add) {
        c->listed_ = true;
        if (c->enabled_ && !c->idle_ && c->object_->activeInHierarchy_) add[awake++] = c;
    }
    add.resize(awake);
    JoinRunLists(add);
}

void Scene::JoinRunLists(const std::vector<Component*>& sortedAwake) {
    if (fixedUpdaters_.cursor != RunList::kIdle || updaters_.cursor != RunList::kIdle ||
        lateUpdaters_.cursor != RunList::kIdle) {
        // Merged while a pass walks (the game does not): one at a time, keeping the walk's place.
        for (Component* c : sortedAwake) NoteMayRun(*c);
        return;
    }
    const size_t fixedMid = fixedUpdaters_.items.size(), updateMid = updaters_.items.size(),
                 lateMid = lateUpdaters_.items.size();
    for (Component* c : sortedAwake) {
        if (c->passes_ & kFixedUpdatePass) fixedUpdaters_.items.push_back(c);
        if (c->passes_ & kUpdatePass) updaters_.items.push_back(c);
        if (c->passes_ & kLateUpdatePass) lateUpdaters_.items.push_back(c);
        c->running_ = (c->passes_ & kAllPasses) != 0;
    }
    MergeSorted(fixedUpdaters_.items, fixedMid);
    MergeSorted(updaters_.items, updateMid);
    MergeSorted(lateUpdaters_.items, lateMid);
}

void Scene::NoteMayRun(Component& c) {
    if (!c.listed_ || c.running_ || c.destroyed_ || !c.enabled_ || !c.object_->activeInHierarchy_ || c.idle_) return;
    if (!(c.passes_ & kAllPasses)) return;
    c.running_ = true;
    auto insert = [&c](RunList& list, uint8_t pass) {
        if (!(c.passes_ & pass)) return;
        const auto at = std::lower_bound(list.items.begin(), list.items.end(), &c, Sooner);
        const auto index = static_cast<size_t>(at - list.items.begin());
        list.items.insert(at, &c);
        // At or behind the walk's place: its turn in this pass is over, as it would be in place.
        if (list.cursor != RunList::kIdle && index <= list.cursor) ++list.cursor;
    };
    insert(fixedUpdaters_, kFixedUpdatePass);
    insert(updaters_, kUpdatePass);
    insert(lateUpdaters_, kLateUpdatePass);
}

void Scene::DropSleepers() {
    // A sleeper left in a list costs each pass one look, and one that wakes
    // again soon (a pooled object) costs nothing to bring back; a sweep costs
    // a look at every entry. So sweep once a quarter may be asleep, and
    // always when components were destroyed, before their memory goes.
    const size_t listed = fixedUpdaters_.items.size() + updaters_.items.size() + lateUpdaters_.items.size();
    if (!anyDestroyed_ && sleepersNoted_ * 4 < listed) return;
    sleepersNoted_ = 0;
    auto asleep = [](Component* c) {
        if (!c->destroyed_ && c->enabled_ && c->object_->activeInHierarchy_ && !c->idle_) return false;
        c->running_ = false;
        return true;
    };
    std::erase_if(fixedUpdaters_.items, asleep);
    std::erase_if(updaters_.items, asleep);
    std::erase_if(lateUpdaters_.items, asleep);
}

void Scene::RunStarts() {
    // Starts may add components whose Start also belongs to this pass.
    for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
        MergePending();
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        // Usually in order already: a batch wakes in order.
        if (!std::is_sorted(queue.begin(), queue.end(), Sooner)) std::stable_sort(queue.begin(), queue.end(), Sooner);
        for (Component* c : queue) {
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
    MergePending();
}

template <class F>
void Scene::ForEachRunnable(RunList& list, F&& f) {
    // Components added to the scene during the pass wait for the next one;
    // ones woken during it run if they come after the walk's place.
    for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
        Component* c = list.items[list.cursor];
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->object_->activeInHierarchy_) f(*c);
    }
    list.cursor = RunList::kIdle;
}

void Scene::RunFixedUpdate() {
    RunStarts();
    ForEachRunnable(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunStarts();
    ForEachRunnable(updaters_, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    ForEachRunnable(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
    MergePending();
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c->awoken_ && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
}

SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (auto& o : objects_) {
        if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
        if (o->name_ == name) return o.get();
    }
    return nullptr;
}

size_t Scene::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& o) { return !o->destroyed_; }));
}

void Scene::Destroy(SceneObject* object) {
    if (object && !object->destroyed_) destroyQueue_.emplace_back(object);
    SceneMotion::Note();
}

void Scene::DestroyComponent(Component* component) {
    if (component && !component->destroyed_) componentDestroyQueue_.emplace_back(component);
}

void Scene::DestroyComponentNow(Component& c) {
    tasks_.StopOwnedBy(&c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) {
        c.OnDestroy();
        c.AfterDestroy();
    }
    c.destroyed_ = true;
    anyDestroyed_ = true;
    if (c.uiElement_) c.object_->transform_.CountUI(-1);
}

void Scene::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_.children_) CollectSubtree(child->object(), out);
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (!object || object->destroyed_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    // Children first, as each leaves while its parent still stands.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        for (auto& cp : o->components_)
            if (!cp->destroyed_) DestroyComponentNow(*cp);
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
    }
    object->transform_.DetachFromParent();
    for (SceneObject* o : subtree) o->transform_.children_.clear();
    anyDestroyed_ = true;
}

void Scene::DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->destroyed_) return;
    if (object->transform_.parent_) {
        Log::Warning("DontDestroyOnLoad: '" + object->name_ + "' is not a root; it is made one");
        object->transform_.SetParent(nullptr, true);
    }
    object->persistent_ = true;
}

void Scene::DestroyRoots(bool keepPersistent) {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform_.parent_ && !(keepPersistent && o->persistent_))
            roots.push_back(o.get());
    for (SceneObject* r : roots) DestroyImmediate(r);
}

void Scene::Load(Builder builder) {
    builder_ = std::move(builder);
    reloadRequested_ = false;
    DestroyRoots(true);
    if (builder_) {
        BeginBatch();
        builder_(*this);
        EndBatch();
    }
}

void Scene::EndFrame() {
    // Destroy queued components and objects; destruction may queue more.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        std::vector<ObjectRef> queue;
        queue.swap(destroyQueue_);
        for (auto& ref : queue) DestroyImmediate(ref.Get());
    }
    if (reloadRequested_) Load(builder_);
    DropSleepers();
    if (anyDestroyed_) {
        anyDestroyed_ = false;
        auto gone = [](Component* c) { return c->destroyed_; };
        std::erase_if(behaviours_, gone);
        std::erase_if(pending_, [](Component* c) { return c->destroyed_; });
        std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
        std::erase_if(objects_, [](const std::shared_ptr<SceneObject>& o) { return o->destroyed_; });
    }
}

}  // namespace engine
