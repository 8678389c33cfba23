/*
 * Keeps one process-wide list of volumes and one of listeners, and reports each volume's joining,
 * leaving and moving to the listeners. While enabled, a volume watches its transform, so transform
 * changes and shape setters both arrive at ShapeChanged. The overlap tests find the other volume's
 * concrete type and pass both world shapes to engine::Overlaps.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::vector<TriggerVolume*>& Live() {
    static std::vector<TriggerVolume*> volumes;
    return volumes;
}
std::vector<TriggerListener*>& Listeners() {
    static std::vector<TriggerListener*> listeners;
    return listeners;
}
uint64_t g_nextSerial = 0;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

// The size is read before the push, so it is the index this volume is about to take.
TriggerVolume::TriggerVolume() : serial_(++g_nextSerial), slot_(Live().size()) { Live().push_back(this); }

// The last volume moves into the freed slot.
TriggerVolume::~TriggerVolume() {
    std::vector<TriggerVolume*>& live = Live();
    // With four volumes, destroying slot 1 moves the one from slot 3 there and sets its slot_ to
    // 1. The last volume just overwrites itself before the pop.
    live[slot_] = live.back();
    live[slot_]->slot_ = slot_;
    live.pop_back();
}

const std::vector<TriggerVolume*>& TriggerVolume::All() { return Live(); }

void TriggerVolume::AddListener(TriggerListener& listener) { Listeners().push_back(&listener); }

void TriggerVolume::RemoveListener(TriggerListener& listener) { std::erase(Listeners(), &listener); }

void TriggerVolume::OnEnable() {
    joined_ = true;
    transform().AddWatcher(*this);
    for (TriggerListener* l : Listeners()) l->OnVolumeJoined(*this);
}

void TriggerVolume::OnDisable() {
    joined_ = false;
    transform().RemoveWatcher(*this);
    for (TriggerListener* l : Listeners()) l->OnVolumeLeft(*this);
}

void TriggerVolume::ShapeChanged() {
    // A volume that has not joined needs no report, as its shape is computed afresh from the
    // current fields whenever asked for.
    if (!joined_) return;
    for (TriggerListener* l : Listeners()) l->OnVolumeMoved(*this);
}

const std::string& TriggerVolume::Tag() const { return object().Tag(); }

WorldSphere SphereTrigger::WorldShape() const {
    const Transform& t = transform();
    // Mirrored axes count by magnitude: scale (-2, 1, 1) turns radius 0.5 into 1.
    Vec3 s = Abs(t.LossyScale());
    return {t.TransformPoint(center_), radius_ * std::max({s.x, s.y, s.z})};
}

WorldBox BoxTrigger::WorldShape() const {
    const Transform& t = transform();
    return {t.TransformPoint(center_), t.Rotation(), Vec3::Scale(Abs(t.LossyScale()), Abs(size_)) * 0.5f};
}

bool SphereTrigger::Overlaps(const TriggerVolume& other) const {
    if (auto* s = dynamic_cast<const SphereTrigger*>(&other)) return engine::Overlaps(WorldShape(), s->WorldShape());
    if (auto* b = dynamic_cast<const BoxTrigger*>(&other)) return engine::Overlaps(WorldShape(), b->WorldShape());
    return false;
}

bool BoxTrigger::Overlaps(const TriggerVolume& other) const {
    // The mixed overload takes the sphere first, so the arguments swap here.
    if (auto* s = dynamic_cast<const SphereTrigger*>(&other)) return engine::Overlaps(s->WorldShape(), WorldShape());
    if (auto* b = dynamic_cast<const BoxTrigger*>(&other)) return engine::Overlaps(WorldShape(), b->WorldShape());
    return false;
}

}  // namespace engine
