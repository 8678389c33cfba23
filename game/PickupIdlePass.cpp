#include "game/PickupIdlePass.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/PickupIdle.h"

namespace {

using engine::math::Cos;
using engine::math::Sin;

// The time's share of the bob and of the half turn, for one kind of pickup.
struct Sweep {
    float spin = 0, period = 0;
    float bobSin = 0, bobCos = 1, halfTurnSin = 0, halfTurnCos = 1;
};

// A frame meets a handful of kinds (coins, keys), each many times.
class Sweeps {
public:
    explicit Sweeps(double time) : time_(time) {}

    const Sweep& At(float spin, float period) {
        for (size_t i = 0; i < used_; ++i)
            if (kept_[i].spin == spin && kept_[i].period == period) return kept_[i];
        Sweep& s = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        if (used_ < kept_.size()) ++used_;
        const float t = static_cast<float>(time_);
        const float bob = 2 * engine::Mathf::PI * t / period;
        const float halfTurn = spin * t * engine::Mathf::Deg2Rad * 0.5f;
        s = {spin, period, Sin(bob), Cos(bob), Sin(halfTurn), Cos(halfTurn)};
        return s;
    }

private:
    double time_;
    std::array<Sweep, 4> kept_;
    size_t used_ = 0, next_ = 0;
};

}  // namespace

void PickupIdlePass::Add(PickupIdle& idle) {
    idle.pass_ = this;
    idle.slot_ = idlers_.size();
    idlers_.push_back({&idle.transform(), idle.watched_, &idle, idle.spinDegreesPerSecond, idle.bobHeight,
                       idle.bobSeconds});
}

void PickupIdlePass::Remove(size_t slot) {
    idlers_[slot].idle->pass_ = nullptr;
    if (slot + 1 < idlers_.size()) {
        idlers_[slot] = idlers_.back();
        idlers_[slot].idle->slot_ = slot;
    }
    idlers_.pop_back();
}

void PickupIdlePass::Awake() {
    object().scene().AddDrawPreparer(*this);
}

void PickupIdlePass::OnDestroy() {
    object().scene().RemoveDrawPreparer(*this);
    for (Idler& idler : idlers_) idler.idle->pass_ = nullptr;
    idlers_.clear();
}

void PickupIdlePass::LearnPhase(Idler& idler, const engine::Transform* parent) {
    const engine::Vec3 cell = parent ? parent->Position() : engine::Vec3{};
    const float phase = (cell.x * 0.37f + cell.z * 0.61f) * engine::Mathf::PI;
    idler.turnPhase = phase * 57.29578f;
    const float halfTurn = idler.turnPhase * engine::Mathf::Deg2Rad * 0.5f;
    idler.bobSin = Sin(phase);
    idler.bobCos = Cos(phase);
    idler.halfTurnSin = Sin(halfTurn);
    idler.halfTurnCos = Cos(halfTurn);
    idler.phaseKnown = parent == idler.watched;
}

void PickupIdlePass::Update() {
    time_ = engine::Time::TimeSinceStart();
    moved_ = false;
}

void PickupIdlePass::BeforeDraw() {
    if (moved_) return;
    moved_ = true;
    const double time = time_;
    Sweeps sweeps(time);
    for (Idler& idler : idlers_) {
        engine::Transform& mesh = *idler.mesh;
        const engine::Transform* parent = mesh.Parent();
        if (!idler.phaseKnown || parent != idler.watched) LearnPhase(idler, parent);
        const Sweep& s = sweeps.At(idler.spin, idler.bobSeconds);
        // sin(a + b) and cos(a + b) from the sines of the time and of the phase.
        const float bob = s.bobSin * idler.bobCos + s.bobCos * idler.bobSin;
        mesh.SetLocalPosition({0, idler.bobHeight * bob, 0});
        // The angle read back lies in [0, 360); each full turn taken off flips
        // the half-angle's sign, so the rotation's sign follows the angle's.
        const float degrees = idler.spin * static_cast<float>(time) + idler.turnPhase;
        const float turns = std::floor(degrees / 360.0f);
        // Worked out, not branched on: the parity differs from one pickup to
        // the next, and a mispredicted branch cost more than the rest of the loop.
        const float sign = 1.0f - 2.0f * static_cast<float>(static_cast<long>(turns) & 1);
        const float halfSin = s.halfTurnSin * idler.halfTurnCos + s.halfTurnCos * idler.halfTurnSin;
        const float halfCos = s.halfTurnCos * idler.halfTurnCos - s.halfTurnSin * idler.halfTurnSin;
        mesh.SetLocalEulerAngles({0, degrees - 360.0f * turns, 0}, {0, sign * halfSin, 0, sign * halfCos});
    }
}
