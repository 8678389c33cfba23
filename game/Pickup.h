#pragma once
// What coins and keys share: placement on a cell, and hiding when collected
// with the return to the pool half a second later.

#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/GridPos.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

class Pickup : public engine::Component {
public:
    static constexpr float DISABLE_DELAY = 0.5f;

    engine::ParticleEffect* pickUpParticle = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;

    GridPos Position() const { return position; }

protected:
    // Puts the object on the cell, at the height of the ball's centre, with
    // its mesh showing.
    void Place(GridPos cell);
    // Hides the mesh and plays the burst; DISABLE_DELAY later the object is
    // deactivated (back to its pool) with its mesh showing again.
    void Hide();

private:
    GridPos position;
    // Counts placements, so a deactivation timer left over from an earlier
    // placement cannot take a pickup the pool has handed out again.
    uint64_t placement = 0;
};
