#include "game/PickupIdle.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void PickupIdle::Update() {
    const engine::Transform* parent = transform().Parent();
    const engine::Vec3 cell = parent ? parent->Position() : engine::Vec3{};
    const float phase = (cell.x * 0.37f + cell.z * 0.61f) * engine::Mathf::PI;
    const float t = static_cast<float>(engine::Time::TimeSinceStart());
    transform().SetLocalPosition({0, bobHeight * std::sin(2 * engine::Mathf::PI * t / bobSeconds + phase), 0});
    transform().SetLocalEulerAngles({0, std::fmod(spinDegreesPerSecond * t + phase * 57.29578f, 360.0f), 0});
}
