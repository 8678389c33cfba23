#include "game/Pickup.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace pickup {

void Place(engine::Component& pickup, engine::MeshRenderer* mesh, GridPos cell) {
    pickup.transform().SetPosition({cell.x + 0.5f, 0.5f, cell.y + 0.5f});
    if (mesh) mesh->SetEnabled(true);
}

void Hide(engine::MeshRenderer* mesh, engine::ParticleEffect* particle) {
    if (mesh) mesh->SetEnabled(false);
    if (particle) particle->Play();
}

}  // namespace pickup
