#pragma once
// A coin on a floor cell. Collecting hides it, plays its burst and sound, and
// half a second later returns it to its pool by deactivating it.

#include <cstdint>

#include "engine/core/Component.h"
#include "game/GridPos.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

class Coin : public engine::Component {
public:
    static constexpr float DISABLE_DELAY = 0.5f;

    engine::ParticleEffect* pickUpParticle = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;

    GridPos Position() const { return position; }
    bool Collecting() const { return collecting; }

    void Init(GridPos cell);
    // Starts the collect sequence once; later calls do nothing.
    void Collect();

private:
    GridPos position;
    bool collecting = false;
    // Counts placements, so a deactivation timer left over from an earlier
    // placement cannot take a coin the pool has handed out again.
    uint64_t placement = 0;
};
