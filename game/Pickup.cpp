/*
 * Shows a pickup on its cell and takes it away again in two steps, mesh at once and object later.
 */
#include "game/Pickup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "framework/tween/Tween.h"
#include "game/PlayerController.h"

void Pickup::Place(GridPos cell) {
    position = cell;
    ++placement;
    transform().SetPosition(PlayerController::CellCentre(cell));
    if (meshRenderer) meshRenderer->SetEnabled(true);
}

void Pickup::Hide() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (pickUpParticle) pickUpParticle->Play();
    // The lambda keeps the count of its own placement: if Place raises it from 3 to 4 before the
    // delay ends, the callback returns untouched.
    Zandrel::Tween::DelayedCall(DISABLE_DELAY, [self = engine::Ref<Pickup>(this), expected = placement] {
        Pickup* pickup = self.Get();
        if (!pickup || pickup->placement != expected) return;
        pickup->object().SetActive(false);
        if (pickup->meshRenderer) pickup->meshRenderer->SetEnabled(true);
    });
}
