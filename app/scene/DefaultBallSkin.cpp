// The default ball skin: its visual (a sphere with a trail), its splash
// effect and its palette. Minimal form until the authored skins arrive.
#include "app/scene/SceneParts.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"

namespace app::scene {

// Registers a builder for the ball's visual and one for its splash. Both make a fresh object under
// the given parent and return its root.
void RegisterBallSkinTemplates() {
    // Made once, outside the builder, and held by its capture: balls built from this template
    // share it, so a tint change on it shows on them all.
    auto ballMaterial = std::make_shared<engine::Material>("Standard");
    ballMaterial->SetName("Default Ball");
    ballMaterial->SetColor("_Tint", {0.98f, 0.98f, 1.0f});
    engine::Templates::Register(kDefaultBallTemplate, [ballMaterial](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(kDefaultBallTemplate, parent);
        auto* mesh = root->AddComponent<engine::MeshRenderer>();
        mesh->SetMesh(engine::Mesh::Sphere());
        mesh->SetSharedMaterial(ballMaterial);
        auto* trail = root->AddComponent<engine::TrailRenderer>();
        trail->SetTime(0.25f);
        trail->SetWidth(0.6f);
        trail->SetColor({1.0f, 0.45f, 0.6f, 0.8f});
        auto* skin = root->AddComponent<BallSkin>();
        // The skin keeps a plain pointer to the trail on its own object, which is why the trail is
        // added first.
        skin->trail = trail;
        skin->shouldRotate = true;
        return root;
    });
    engine::Templates::Register(kDefaultSplashTemplate, [](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(kDefaultSplashTemplate, parent);
        auto* particle = root->AddComponent<engine::ParticleEffect>();
        // The splash needs no play call from its user, as it bursts when it wakes.
        particle->SetPlayOnAwake(true);
        particle->burst.count = 8;
        particle->burst.lifetime = 0.5f;
        particle->burst.speed = 1.2f;
        particle->burst.size = 0.1f;
        particle->burst.shape = engine::ParticleShape::Circle;
        particle->burst.color = {1.0f, 0.45f, 0.6f};
        return root;
    });
}

// Built on the first call and kept for the whole run; later calls return the same pointer, so
// callers share one read-only palette.
std::shared_ptr<const BallData> DefaultBallData() {
    static const std::shared_ptr<const BallData> data = [] {
        auto d = std::make_shared<BallData>();
        // Templates are referred to by name here, so they must be registered before anything
        // creates objects from this data.
        d->splashParticleObject = kDefaultSplashTemplate;
        d->ballObject = kDefaultBallTemplate;
        // The same pink as the trail and splash colours set above; change the three together to
        // keep paint and effects matching.
        d->paintedCellColor = {1.0f, 0.45f, 0.6f};
        d->backgroundColor = {0.55f, 0.75f, 0.95f};
        d->floorColor = {0.93f, 0.93f, 0.95f};
        d->wallColor = {0.28f, 0.32f, 0.52f};
        d->topColor = {0.36f, 0.4f, 0.62f};
        // Each key pairs a colour with its position, from light blue at 0 to deeper blue at 1.
        d->backgroundGradient.colorKeys = {{{0.6f, 0.8f, 1.0f}, 0.0f}, {{0.35f, 0.5f, 0.85f}, 1.0f}};
        // Moving into a pointer to const leaves no writable handle behind.
        return std::shared_ptr<const BallData>(std::move(d));
    }();
    return data;
}

}  // namespace app::scene
