#pragma once
// Trigger volumes: shapes on scene objects that report when they start to
// overlap another object's volume (see PhysicsSystem). A volume follows its
// object's position, rotation and scale; `center` is an offset in the
// object's own space.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Overlap.h"

namespace engine {

class TriggerVolume : public Component {
public:
    TriggerVolume();
    ~TriggerVolume() override;

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 c) { center_ = c; }
    // The tag of the object it is on.
    const std::string& Tag() const;
    // Order of creation; decides the order of callbacks within a step.
    uint64_t Serial() const { return serial_; }

    virtual Aabb WorldBounds() const = 0;
    virtual bool Overlaps(const TriggerVolume& other) const = 0;

    // Every live volume, in no set order (see Serial). Adding and removing a
    // volume take constant time, however many there are.
    static const std::vector<TriggerVolume*>& All();

protected:
    Vec3 center_{};

private:
    uint64_t serial_;
    size_t slot_;  // its place in All()
};

class SphereTrigger final : public TriggerVolume {
public:
    explicit SphereTrigger(float radius = 0.5f) : radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    // Scaled by the largest axis of the object's scale.
    WorldSphere WorldShape() const;
    Aabb WorldBounds() const override { return BoundsOf(WorldShape()); }
    bool Overlaps(const TriggerVolume& other) const override;

private:
    float radius_;
};

class BoxTrigger final : public TriggerVolume {
public:
    explicit BoxTrigger(Vec3 size = Vec3::One()) : size_(size) {}
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 s) { size_ = s; }
    WorldBox WorldShape() const;
    Aabb WorldBounds() const override { return BoundsOf(WorldShape()); }
    bool Overlaps(const TriggerVolume& other) const override;

private:
    Vec3 size_;
};

}  // namespace engine
