// The ball: its controller and trigger volume on the root; the skin's
// visual becomes a child when the board applies the selected skin. Beside
// it, the confetti its completing roll throws.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleEffect.h"
#include "game/PlayerController.h"

namespace app::scene {

PlayerController* BuildBall(engine::Scene& scene) {
    engine::SceneObject* o = scene.CreateObject("Ball");
    o->SetTag("Player");
    o->transform().SetPosition({0.5f, 0.5f, 0.5f});
    o->AddComponent<engine::SphereTrigger>(0.5f);
    auto* shadow = o->AddComponent<engine::BlobShadow>();
    shadow->size = 1.1f;
    shadow->strength = 0.42f;
    auto* ball = o->AddComponent<PlayerController>();

    auto* confetti = scene.CreateObject("Confetti")->AddComponent<engine::ParticleEffect>();
    confetti->SetPlayOnAwake(false);
    confetti->burst.count = 70;
    confetti->burst.lifetime = 1.4f;
    confetti->burst.speed = 5.5f;
    confetti->burst.gravity = 7.0f;
    confetti->burst.size = 0.2f;
    confetti->burst.sizeSpread = 0.4f;
    confetti->burst.shape = engine::ParticleShape::Hemisphere;
    confetti->burst.colors = {{1.0f, 0.32f, 0.4f, 1}, {1.0f, 0.8f, 0.15f, 1}, {0.25f, 0.8f, 0.45f, 1},
                              {0.25f, 0.6f, 1.0f, 1},  {0.75f, 0.4f, 1.0f, 1}, {1, 1, 1, 1}};
    ball->confetti = confetti;
    return ball;
}

}  // namespace app::scene
