#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Cells each way of the origin the grid reaches, and the most cells one
// volume is listed in; volumes beyond either are tested against every other.
constexpr int64_t kCellReach = int64_t{1} << 20;
constexpr int64_t kMaxCells = 64;

std::pair<SceneObject*, SceneObject*> Key(SceneObject* x, SceneObject* y) {
    return std::less<SceneObject*>()(x, y) ? std::pair{x, y} : std::pair{y, x};
}

// The grid cells `b` covers; false when it does not fit the grid.
bool CellRange(const Aabb& b, int64_t lo[3], int64_t hi[3]) {
    const float mins[3] = {b.min.x, b.min.y, b.min.z}, maxs[3] = {b.max.x, b.max.y, b.max.z};
    int64_t cells = 1;
    for (int i = 0; i < 3; ++i) {
        const double from = mins[i] / PhysicsSystem::CELL_SIZE, to = maxs[i] / PhysicsSystem::CELL_SIZE;
        // Written so that NaN fails too.
        if (!(from >= -static_cast<double>(kCellReach) && to < static_cast<double>(kCellReach) && from <= to))
            return false;
        lo[i] = static_cast<int64_t>(std::floor(from));
        hi[i] = static_cast<int64_t>(std::floor(to));
        cells *= hi[i] - lo[i] + 1;
        if (cells > kMaxCells) return false;
    }
    return true;
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    auto part = [](int64_t v) { return static_cast<uint64_t>(v + kCellReach); };  // 21 bits
    return part(x) << 42 | part(y) << 21 | part(z);
}

template <class F>
void ForEachCell(const int64_t lo[3], const int64_t hi[3], F&& f) {
    for (int64_t x = lo[0]; x <= hi[0]; ++x)
        for (int64_t y = lo[1]; y <= hi[1]; ++y)
            for (int64_t z = lo[2]; z <= hi[2]; ++z) f(CellKey(x, y, z));
}

void Remove(std::vector<uint32_t>& list, uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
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

size_t PhysicsSystem::KeyHash::operator()(const ContactKey& k) const {
    const auto a = reinterpret_cast<uintptr_t>(k.first), b = reinterpret_cast<uintptr_t>(k.second);
    return std::hash<uintptr_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
}

PhysicsSystem::PhysicsSystem() { TriggerVolume::AddListener(*this); }

PhysicsSystem::~PhysicsSystem() { TriggerVolume::RemoveListener(*this); }

size_t PhysicsSystem::ContactCount() const { return touching_; }

void PhysicsSystem::OnVolumeJoined(TriggerVolume& volume) {
    if (scene_ && &volume.scene() == scene_) Add(volume);
}

void PhysicsSystem::OnVolumeLeft(TriggerVolume& volume) {
    auto it = index_.find(&volume);
    if (it == index_.end()) return;
    const uint32_t i = it->second;
    index_.erase(it);
    DropPairs(i);
    Unlist(i);
    Entry& e = entries_[i];
    e.volume = nullptr;
    e.object = nullptr;
    e.dirty = false;
    free_.push_back(i);
}

void PhysicsSystem::OnVolumeMoved(TriggerVolume& volume) {
    auto it = index_.find(&volume);
    if (it != index_.end()) MarkDirty(it->second);
}

// Starts over on a scene: every volume taking part in it joins now.
void PhysicsSystem::Bind(Scene& scene) {
    scene_ = &scene;
    entries_.clear();
    free_.clear();
    index_.clear();
    dirty_.clear();
    grid_.clear();
    wide_.clear();
    contacts_.clear();
    touched_.clear();
    touching_ = 0;
    for (TriggerVolume* v : TriggerVolume::All())
        if (v->Joined() && &v->scene() == &scene) Add(*v);
}

void PhysicsSystem::Add(TriggerVolume& volume) {
    if (auto it = index_.find(&volume); it != index_.end()) {
        MarkDirty(it->second);
        return;
    }
    uint32_t i;
    if (free_.empty()) {
        i = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        i = free_.back();
        free_.pop_back();
    }
    Entry& e = entries_[i];
    e = Entry{};
    e.volume = &volume;
    e.object = &volume.object();
    e.serial = volume.Serial();
    index_.emplace(&volume, i);
    MarkDirty(i);
}

void PhysicsSystem::MarkDirty(uint32_t i) {
    Entry& e = entries_[i];
    if (e.dirty) return;
    e.dirty = true;
    dirty_.push_back(i);
}

void PhysicsSystem::ChangePairs(uint32_t a, uint32_t b, int by) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    const ContactKey key = Key(x.object, y.object);
    Contact& c = contacts_[key];
    if (!c.listed) {
        c.listed = true;
        c.firstSerial = c.secondSerial = std::numeric_limits<uint64_t>::max();
        touched_.push_back(key);
    }
    c.pairs += by;
    if (by <= 0) return;
    const bool xFirst = x.serial < y.serial;
    const uint64_t lo = xFirst ? x.serial : y.serial, hi = xFirst ? y.serial : x.serial;
    if (std::tie(lo, hi) < std::tie(c.firstSerial, c.secondSerial)) {
        c.firstSerial = lo;
        c.secondSerial = hi;
        c.first = xFirst ? x.object : y.object;
    }
}

void PhysicsSystem::DropPairs(uint32_t i) {
    // Partners are other objects' entries, so this list holds still; it keeps its room.
    std::vector<uint32_t>& partners = entries_[i].partners;
    for (uint32_t p : partners) {
        Remove(entries_[p].partners, i);
        ChangePairs(i, p, -1);
    }
    partners.clear();
}

void PhysicsSystem::Unlist(uint32_t i) {
    Entry& e = entries_[i];
    if (!e.listed) return;
    e.listed = false;
    if (e.wide) {
        Remove(wide_, i);
        return;
    }
    // Emptied cells stay, with their room, for the next volume to pass.
    ForEachCell(e.cellMin, e.cellMax, [&](uint64_t cell) {
        if (auto it = grid_.find(cell); it != grid_.end()) Remove(it->second, i);
    });
}

void PhysicsSystem::List(uint32_t i) {
    Entry& e = entries_[i];
    e.listed = true;
    if (e.wide) {
        wide_.push_back(i);
        return;
    }
    ForEachCell(e.cellMin, e.cellMax, [&](uint64_t cell) { grid_[cell].push_back(i); });
}

// New bounds, and the grid cells to match.
void PhysicsSystem::Refresh(uint32_t i) {
    Entry& e = entries_[i];
    e.bounds = e.volume->WorldBounds();
    int64_t lo[3], hi[3];
    const bool wide = !CellRange(e.bounds, lo, hi);
    if (e.listed && wide == e.wide &&
        (wide || (std::equal(lo, lo + 3, e.cellMin) && std::equal(hi, hi + 3, e.cellMax))))
        return;
    Unlist(i);
    e.wide = wide;
    std::copy(lo, lo + 3, e.cellMin);
    std::copy(hi, hi + 3, e.cellMax);
    List(i);
}

// Every volume that may overlap moved volume `i`; a pair of two moved
// volumes is tested once, by the earlier-made one.
void PhysicsSystem::Test(uint32_t i) {
    const Entry& e = entries_[i];
    ++query_;
    auto consider = [&](uint32_t other) {
        Entry& o = entries_[other];
        if (other == i || o.seenAt == query_) return;
        o.seenAt = query_;
        if (o.dirty && o.serial < e.serial) return;
        TestPair(i, other);
    };
    if (e.wide) {
        for (uint32_t other = 0; other < entries_.size(); ++other)
            if (entries_[other].volume) consider(other);
        return;
    }
    ForEachCell(e.cellMin, e.cellMax, [&](uint64_t cell) {
        if (auto it = grid_.find(cell); it != grid_.end())
            for (uint32_t other : it->second) consider(other);
    });
    for (uint32_t other : wide_) consider(other);
}

void PhysicsSystem::TestPair(uint32_t a, uint32_t b) {
    Entry& x = entries_[a];
    Entry& y = entries_[b];
    if (x.object == y.object || !x.bounds.Overlaps(y.bounds)) return;
    // The order a sweep along x would meet them in, so that the shape test
    // sees its arguments as it always has.
    const bool xFirst = x.bounds.min.x != y.bounds.min.x ? x.bounds.min.x < y.bounds.min.x : x.serial < y.serial;
    const TriggerVolume& first = xFirst ? *x.volume : *y.volume;
    const TriggerVolume& second = xFirst ? *y.volume : *x.volume;
    if (!first.Overlaps(second)) return;
    x.partners.push_back(b);
    y.partners.push_back(a);
    ChangePairs(a, b, +1);
}

void PhysicsSystem::AfterFixedStep(Scene& scene) {
    if (scene_ != &scene) Bind(scene);
    ++step_;

    // 1. The volumes that joined or moved since the last step: new bounds,
    //    their old overlaps forgotten; then each tested again.
    std::vector<uint32_t>& moving = moving_;
    moving.clear();
    for (uint32_t i : dirty_) {
        Entry& e = entries_[i];
        if (!e.volume || !e.dirty || e.refreshedAt == step_) continue;
        e.refreshedAt = step_;
        moving.push_back(i);
    }
    dirty_.clear();
    for (uint32_t i : moving) {
        Refresh(i);
        DropPairs(i);
    }
    for (uint32_t i : moving) Test(i);
    for (uint32_t i : moving) entries_[i].dirty = false;

    // 2. Contacts whose overlaps changed: new ones enter, ended ones go.
    std::vector<Enter>& enters = enters_;
    enters.clear();
    for (const ContactKey& key : touched_) {
        auto it = contacts_.find(key);
        Contact& c = it->second;
        c.listed = false;
        const bool was = c.touching && !c.aLife.expired() && !c.bLife.expired();
        if (c.touching) --touching_;
        if (c.pairs <= 0) {
            contacts_.erase(it);
            continue;
        }
        if (!was) {
            c.aLife = key.first->weak_from_this();
            c.bLife = key.second->weak_from_this();
            SceneObject* second = c.first == key.first ? key.second : key.first;
            enters.push_back({c.firstSerial, c.secondSerial, c.first, second});
        }
        c.touching = true;
        ++touching_;
    }
    touched_.clear();

    // 3. New pairs, earliest-made volumes first.
    std::sort(enters.begin(), enters.end(), [](const Enter& x, const Enter& y) {
        return std::tie(x.firstSerial, x.secondSerial) < std::tie(y.firstSerial, y.secondSerial);
    });
    for (Enter& e : enters) {
        if (!e.first || !e.second) continue;
        Deliver(*e.first.Get(), *e.second.Get());
        if (!e.first || !e.second) continue;
        Deliver(*e.second.Get(), *e.first.Get());
    }
    enters.clear();  // lets go of the objects' handles
}

}  // namespace engine
