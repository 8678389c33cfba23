// Templates of the pickups: a coin and a key, each with its trigger volume,
// its tag and a burst played when it is collected.
#include "app/scene/SceneParts.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/Coin.h"
#include "game/Key.h"

namespace app::scene {
namespace {

struct PickupParts {
    engine::SceneObject* root;
    engine::MeshRenderer* mesh;
    engine::ParticleEffect* particle;
};

PickupParts MakePickup(engine::Scene& s, engine::SceneObject* parent, const char* name, const char* tag,
                       engine::Vec3 meshScale, std::shared_ptr<engine::Material> material,
                       engine::ColorRGBA burstColor) {
    engine::SceneObject* root = s.CreateObject(name, parent);
    root->SetTag(tag);
    AddTriggerVolume(*root, 0.3f);
    engine::SceneObject* body = s.CreateObject("Mesh", root);
    body->transform().SetLocalScale(meshScale);
    auto* mesh = body->AddComponent<engine::MeshRenderer>();
    mesh->SetMesh(engine::Mesh::Cube());
    mesh->SetSharedMaterial(std::move(material));
    engine::SceneObject* burst = s.CreateObject("Pick Up Particle", root);
    auto* particle = burst->AddComponent<engine::ParticleEffect>();
    particle->SetPlayOnAwake(false);
    particle->burst.count = 12;
    particle->burst.lifetime = 0.45f;
    particle->burst.speed = 1.5f;
    particle->burst.size = 0.08f;
    particle->burst.color = burstColor;
    return {root, mesh, particle};
}

}  // namespace

void RegisterPickupTemplates(const BoardMaterials& materials) {
    engine::Templates::Register(kCoinTemplate, [materials](engine::Scene& s, engine::SceneObject* parent) {
        PickupParts p = MakePickup(s, parent, kCoinTemplate, "Coin", {0.4f, 0.4f, 0.08f}, materials.coin,
                                   {1.0f, 0.85f, 0.2f});
        auto* coin = p.root->AddComponent<Coin>();
        coin->meshRenderer = p.mesh;
        coin->pickUpParticle = p.particle;
        return p.root;
    });
    engine::Templates::Register(kKeyTemplate, [materials](engine::Scene& s, engine::SceneObject* parent) {
        PickupParts p = MakePickup(s, parent, kKeyTemplate, "Key", {0.2f, 0.45f, 0.08f}, materials.key,
                                   {1.0f, 0.95f, 0.5f});
        auto* key = p.root->AddComponent<Key>();
        key->meshRenderer = p.mesh;
        key->pickUpParticle = p.particle;
        return p.root;
    });
}

}  // namespace app::scene
