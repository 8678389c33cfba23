#include "game/Key.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tween/Tween.h"
#include "game/Pickup.h"
#include "ui/GameAudioController.h"

void Key::Init(GridPos cell) {
    collected = false;
    position = cell;
    ++placement;
    pickup::Place(*this, meshRenderer, cell);
}

void Key::Collect() {
    collected = true;
    GameAudioController::PlayPickingKeyAudio();
    pickup::Hide(meshRenderer, pickUpParticle);
    Zandrel::Tween::DelayedCall(DISABLE_DELAY, [self = engine::Ref<Key>(this), expected = placement] {
        Key* key = self.Get();
        if (!key || key->placement != expected) return;
        key->object().SetActive(false);
        if (key->meshRenderer) key->meshRenderer->SetEnabled(true);
    });
}
