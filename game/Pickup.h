#pragma once
// What coins and keys share: placement on a cell and hiding when collected.

#include "game/GridPos.h"

namespace engine {
class Component;
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

namespace pickup {

// Puts the pickup's object on the cell, at the height of the ball's centre,
// with its mesh showing.
void Place(engine::Component& pickup, engine::MeshRenderer* mesh, GridPos cell);

// Hides the mesh and plays the burst.
void Hide(engine::MeshRenderer* mesh, engine::ParticleEffect* particle);

}  // namespace pickup
