#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/physics/TriggerVolume.h"

namespace engine {
namespace {

struct Candidate {
    TriggerVolume* volume;
    Aabb bounds;
};

// A new contact, its objects ordered by their volumes' creation.
struct Enter {
    uint64_t firstSerial, secondSerial;
    SceneObject* first;
    SceneObject* second;
};

std::pair<SceneObject*, SceneObject*> Key(SceneObject* x, SceneObject* y) {
    return std::less<SceneObject*>()(x, y) ? std::pair{x, y} : std::pair{y, x};
}

void Deliver(SceneObject& to, SceneObject& other) {
    // Callbacks may add, disable or destroy components: walk a snapshot of handles.
    std::vector<Ref<Component>> targets;
    targets.reserve(to.Components().size());
    for (auto& c : to.Components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        if (other.IsDestroyed() || !to.ActiveInHierarchy()) return;
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) c->OnTriggerEnter(other);
    }
}

}  // namespace

bool PhysicsSystem::ByKey(const Contact& x, const Contact& y) {
    return std::less<>()(std::pair{x.a, x.b}, std::pair{y.a, y.b});
}

std::vector<PhysicsSystem::Contact>::const_iterator PhysicsSystem::Find(const std::vector<Contact>& list, SceneObject* x,
                                                                          SceneObject* y) {
    auto [lo, hi] = Key(x, y);
    auto it = std::lower_bound(list.begin(), list.end(), Contact{lo, hi, {}, {}}, ByKey);
    return it != list.end() && it->a == lo && it->b == hi ? it : list.end();
}

void PhysicsSystem::AfterFixedStep(Scene& scene) {
    std::vector<Candidate> volumes;
    for (TriggerVolume* v : TriggerVolume::All())
        if (v->IsActiveAndEnabled() && &v->scene() == &scene) volumes.push_back({v, v->WorldBounds()});

    // Sweep along X: only volumes whose X ranges meet are tested further.
    // Ties go by creation, so the pass never depends on the order of All().
    std::sort(volumes.begin(), volumes.end(), [](const Candidate& a, const Candidate& b) {
        if (a.bounds.min.x != b.bounds.min.x) return a.bounds.min.x < b.bounds.min.x;
        return a.volume->Serial() < b.volume->Serial();
    });
    std::vector<Enter> touching;
    for (size_t i = 0; i < volumes.size(); ++i) {
        const Candidate& a = volumes[i];
        for (size_t j = i + 1; j < volumes.size() && volumes[j].bounds.min.x < a.bounds.max.x; ++j) {
            const Candidate& b = volumes[j];
            SceneObject* oa = &a.volume->object();
            SceneObject* ob = &b.volume->object();
            if (oa == ob || !a.bounds.Overlaps(b.bounds) || !a.volume->Overlaps(*b.volume)) continue;
            bool aFirst = a.volume->Serial() < b.volume->Serial();
            touching.push_back(aFirst ? Enter{a.volume->Serial(), b.volume->Serial(), oa, ob}
                                      : Enter{b.volume->Serial(), a.volume->Serial(), ob, oa});
        }
    }

    // One contact per object pair, sorted by address for lookups.
    std::vector<Contact> now;
    now.reserve(touching.size());
    for (const Enter& e : touching) {
        auto [lo, hi] = Key(e.first, e.second);
        now.push_back({lo, hi, lo->weak_from_this(), hi->weak_from_this()});
    }
    std::sort(now.begin(), now.end(), ByKey);
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }),
              now.end());

    // New pairs, earliest-made volumes first, each object pair once.
    std::sort(touching.begin(), touching.end(), [](const Enter& x, const Enter& y) {
        return std::tie(x.firstSerial, x.secondSerial) < std::tie(y.firstSerial, y.secondSerial);
    });
    std::vector<bool> handled(now.size(), false);
    std::vector<std::pair<ObjectRef, ObjectRef>> enters;
    for (const Enter& e : touching) {
        size_t index = static_cast<size_t>(Find(now, e.first, e.second) - now.begin());
        if (handled[index]) continue;
        handled[index] = true;
        auto old = Find(contacts_, e.first, e.second);
        bool wasTouching = old != contacts_.end() && !old->aLife.expired() && !old->bLife.expired();
        if (!wasTouching) enters.emplace_back(e.first, e.second);
    }
    contacts_ = std::move(now);

    for (auto& [a, b] : enters) {
        if (!a || !b) continue;
        Deliver(*a.Get(), *b.Get());
        if (!a || !b) continue;
        Deliver(*b.Get(), *a.Get());
    }
}

}  // namespace engine
