// Templates of the pickups: a coin and a key, each with its trigger volume,
// its tag and a burst played when it is collected.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/core/Templates.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/Coin.h"
#include "game/Key.h"

namespace app::scene {
namespace {

// Registers the template `name`: the pickup component `T` on a tagged root
// with its trigger volume, a box mesh and the burst it plays when collected.
template <class T>
void RegisterPickup(const char* name, const char* tag, engine::Vec3 meshScale,
                    std::shared_ptr<engine::Material> material, engine::ColorRGBA burstColor) {
    engine::Templates::Register(name, [=](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(name, parent);
        root->SetTag(tag);
        root->AddComponent<engine::SphereTrigger>(0.3f);
        engine::SceneObject* body = s.CreateObject("Mesh", root);
        body->transform().SetLocalScale(meshScale);
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->SetMesh(engine::Mesh::Cube());
        mesh->SetSharedMaterial(material);
        engine::SceneObject* burst = s.CreateObject("Pick Up Particle", root);
        auto* particle = burst->AddComponent<engine::ParticleEffect>();
        particle->SetPlayOnAwake(false);
        particle->burst.count = 12;
        particle->burst.lifetime = 0.45f;
        particle->burst.speed = 1.5f;
        particle->burst.size = 0.08f;
        particle->burst.color = burstColor;
        auto* pickup = root->AddComponent<T>();
        pickup->meshRenderer = mesh;
        pickup->pickUpParticle = particle;
        return root;
    });
}

}  // namespace

void RegisterPickupTemplates(const BoardMaterials& materials) {
    RegisterPickup<Coin>(kCoinTemplate, "Coin", {0.4f, 0.4f, 0.08f}, materials.coin, {1.0f, 0.85f, 0.2f});
    RegisterPickup<Key>(kKeyTemplate, "Key", {0.2f, 0.45f, 0.08f}, materials.key, {1.0f, 0.95f, 0.5f});
}

}  // namespace app::scene
