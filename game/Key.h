#pragma once
// The key of every seventh level. Same life as a coin; callers test
// Collected() before calling Collect().

#include <cstdint>

#include "engine/core/Component.h"
#include "game/GridPos.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

class Key : public engine::Component {
public:
    static constexpr float DISABLE_DELAY = 0.5f;

    engine::ParticleEffect* pickUpParticle = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;

    GridPos Position() const { return position; }
    bool Collected() const { return collected; }

    void Init(GridPos cell);
    void Collect();

private:
    GridPos position;
    bool collected = false;
    uint64_t placement = 0;  // see Coin
};
