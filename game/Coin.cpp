#include "game/Coin.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tween/Tween.h"
#include "game/Pickup.h"
#include "ui/GameAudioController.h"

void Coin::Init(GridPos cell) {
    collecting = false;
    position = cell;
    ++placement;
    pickup::Place(*this, meshRenderer, cell);
}

void Coin::Collect() {
    if (collecting) return;
    collecting = true;
    pickup::Hide(meshRenderer, pickUpParticle);
    GameAudioController::PlayPickingCoinAudio();
    Zandrel::Tween::DelayedCall(DISABLE_DELAY, [self = engine::Ref<Coin>(this), expected = placement] {
        Coin* coin = self.Get();
        if (!coin || coin->placement != expected) return;
        coin->object().SetActive(false);
        if (coin->meshRenderer) coin->meshRenderer->SetEnabled(true);
    });
}
