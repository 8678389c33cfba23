#pragma once
// Trigger volumes: shapes on scene objects that report when they start to
// overlap another object's volume (see PhysicsSystem). A volume follows its
// object's position, rotation and scale; `center` is an offset in the
// object's own space.
//
// A volume takes part while it is active and enabled. It tells the trigger
// passes (TriggerListener) when it joins, leaves, and when its world shape
// may have changed (its transform or one above it moved, or its own size),
// so a pass need not look at volumes that stand still.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Overlap.h"

namespace engine {

class TriggerVolume;

// What a trigger pass hears of the volumes between its steps. The calls may
// come from any callback of the game; a listener only takes note.
class TriggerListener {
public:
    virtual void OnVolumeJoined(TriggerVolume& volume) = 0;
    virtual void OnVolumeLeft(TriggerVolume& volume) = 0;
    virtual void OnVolumeMoved(TriggerVolume& volume) = 0;

protected:
    ~TriggerListener() = default;
};

class TriggerVolume : public Component, private TransformWatcher {
public:
    TriggerVolume();
    ~TriggerVolume() override;

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 c) {
        center_ = c;
        ShapeChanged();
    }
    // The tag of the object it is on.
    const std::string& Tag() const;
    // Order of creation; decides the order of callbacks within a step.
    uint64_t Serial() const { return serial_; }

    virtual Aabb WorldBounds() const = 0;
    virtual bool Overlaps(const TriggerVolume& other) const = 0;

    // Between OnEnable and OnDisable: taking part in the trigger passes.
    bool Joined() const { return joined_; }

    // Every live volume, in no set order (see Serial). Adding and removing a
    // volume take constant time, however many there are.
    static const std::vector<TriggerVolume*>& All();

    // Listeners hear of every volume of every scene.
    static void AddListener(TriggerListener& listener);
    static void RemoveListener(TriggerListener& listener);

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The world shape may have changed; a setter of the shape calls it.
    void ShapeChanged();

    Vec3 center_{};

private:
    void OnTransformChanged() override { ShapeChanged(); }

    uint64_t serial_;
    size_t slot_;         // its place in All()
    bool joined_ = false;  // between OnEnable and OnDisable
};

class SphereTrigger final : public TriggerVolume {
public:
    explicit SphereTrigger(float radius = 0.5f) : radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }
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
    void SetSize(Vec3 s) {
        size_ = s;
        ShapeChanged();
    }
    WorldBox WorldShape() const;
    Aabb WorldBounds() const override { return BoundsOf(WorldShape()); }
    bool Overlaps(const TriggerVolume& other) const override;

private:
    Vec3 size_;
};

}  // namespace engine
