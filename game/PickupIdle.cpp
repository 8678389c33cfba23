#include "game/PickupIdle.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// The time's share of the bob and of the half turn, for one kind of pickup.
struct Sweep {
    double time = -1;
    float spin = 0, period = 0;
    float bobSin = 0, bobCos = 1, halfTurnSin = 0, halfTurnCos = 1;
};

// A frame meets a handful of kinds (coins, keys), each many times in a row.
const Sweep& SweepAt(double time, float spin, float period) {
    static std::array<Sweep, 4> kept;
    static size_t next = 0;
    for (const Sweep& s : kept)
        if (s.time == time && s.spin == spin && s.period == period) return s;
    Sweep& s = kept[next];
    next = (next + 1) % kept.size();
    const float t = static_cast<float>(time);
    const float bob = 2 * engine::Mathf::PI * t / period;
    const float halfTurn = spin * t * engine::Mathf::Deg2Rad * 0.5f;
    s = {time, spin, period, std::sin(bob), std::cos(bob), std::sin(halfTurn), std::cos(halfTurn)};
    return s;
}

}  // namespace

void PickupIdle::OnEnable() {
    phaseKnown_ = false;
    watched_ = transform().Parent();
    if (watched_) watched_->AddWatcher(*this);
}

void PickupIdle::OnDisable() {
    if (watched_) watched_->RemoveWatcher(*this);
    watched_ = nullptr;
}

void PickupIdle::LearnPhase(const engine::Transform* parent) {
    const engine::Vec3 cell = parent ? parent->Position() : engine::Vec3{};
    const float phase = (cell.x * 0.37f + cell.z * 0.61f) * engine::Mathf::PI;
    turnPhase_ = phase * 57.29578f;
    const float halfTurn = turnPhase_ * engine::Mathf::Deg2Rad * 0.5f;
    bobSin_ = std::sin(phase);
    bobCos_ = std::cos(phase);
    halfTurnSin_ = std::sin(halfTurn);
    halfTurnCos_ = std::cos(halfTurn);
    phaseKnown_ = parent == watched_;
}

void PickupIdle::Update() {
    const engine::Transform* parent = transform().Parent();
    if (!phaseKnown_ || parent != watched_) LearnPhase(parent);
    const double time = engine::Time::TimeSinceStart();
    const Sweep& s = SweepAt(time, spinDegreesPerSecond, bobSeconds);
    // sin(a + b) and cos(a + b) from the sines of the time and of the phase.
    const float bob = s.bobSin * bobCos_ + s.bobCos * bobSin_;
    transform().SetLocalPosition({0, bobHeight * bob, 0});
    // The angle read back lies in [0, 360); each full turn taken off flips
    // the half-angle's sign, so the rotation's sign follows the angle's.
    const float degrees = spinDegreesPerSecond * static_cast<float>(time) + turnPhase_;
    const float turns = std::floor(degrees / 360.0f);
    const float sign = (static_cast<long>(turns) & 1) != 0 ? -1.0f : 1.0f;
    const float halfSin = s.halfTurnSin * halfTurnCos_ + s.halfTurnCos * halfTurnSin_;
    const float halfCos = s.halfTurnCos * halfTurnCos_ - s.halfTurnSin * halfTurnSin_;
    transform().SetLocalEulerAngles({0, degrees - 360.0f * turns, 0}, {0, sign * halfSin, 0, sign * halfCos});
}
