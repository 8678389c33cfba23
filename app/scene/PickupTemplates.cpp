// Templates of the pickups: a coin and a key, each with its trigger volume,
// its tag, a mesh of its own that turns and bobs while it waits, and a
// burst played when it is collected. The coin is an upright disc with a
// raised face; the key a ring, a shaft and two teeth, readable at a glance.
#include "app/scene/SceneBuilders.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/BlobShadow.h"
#include "engine/core/Templates.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/Coin.h"
#include "game/Key.h"
#include "game/PickupIdle.h"

namespace app::scene {
namespace {

struct Part {
    std::shared_ptr<const engine::Mesh> mesh;
    engine::Vec3 position, degrees, scale;
};

// One mesh of several shapes, each placed, turned and scaled.
std::shared_ptr<const engine::Mesh> Combine(const std::string& name, std::initializer_list<Part> parts) {
    auto out = std::make_shared<engine::Mesh>();
    out->name = name;
    for (const Part& p : parts) {
        const engine::Quat turn = engine::Quat::Euler(p.degrees);
        const auto first = static_cast<uint32_t>(out->vertices.size());
        for (size_t i = 0; i < p.mesh->vertices.size(); ++i) {
            const engine::Vec3 v = p.mesh->vertices[i];
            out->vertices.push_back(p.position + turn * engine::Vec3{v.x * p.scale.x, v.y * p.scale.y, v.z * p.scale.z});
            // Normals scale by the inverse of the shape's scale.
            const engine::Vec3 n = p.mesh->normals[i];
            out->normals.push_back((turn * engine::Vec3{n.x / p.scale.x, n.y / p.scale.y, n.z / p.scale.z}).Normalized());
            out->uv.push_back(i < p.mesh->uv.size() ? p.mesh->uv[i] : engine::Vec2{});
        }
        for (uint32_t index : p.mesh->indices) out->indices.push_back(first + index);
    }
    return out;
}

std::shared_ptr<const engine::Mesh> CoinMesh() {
    using engine::Mesh;
    static const auto mesh = Combine("coin", {
        {Mesh::Cylinder(), {0, 0, 0}, {90, 0, 0}, {0.5f, 0.09f, 0.5f}},
        {Mesh::Cylinder(), {0, 0, 0}, {90, 0, 0}, {0.34f, 0.13f, 0.34f}},
    });
    return mesh;
}

std::shared_ptr<const engine::Mesh> KeyMesh() {
    using engine::Mesh;
    static const auto mesh = Combine("key", {
        {Mesh::Torus(), {0, 0.2f, 0}, {90, 0, 0}, {0.34f, 0.34f, 0.34f}},
        {Mesh::Cube(), {0, -0.08f, 0}, {0, 0, 0}, {0.08f, 0.42f, 0.08f}},
        {Mesh::Cube(), {0.08f, -0.24f, 0}, {0, 0, 0}, {0.13f, 0.06f, 0.08f}},
        {Mesh::Cube(), {0.07f, -0.13f, 0}, {0, 0, 0}, {0.1f, 0.05f, 0.08f}},
    });
    return mesh;
}

// Registers the template `name`: the pickup component `T` on a tagged root
// with its trigger volume, its mesh and the burst it plays when collected.
template <class T>
void RegisterPickup(const char* name, const char* tag, std::shared_ptr<const engine::Mesh> shape, float spin,
                    std::shared_ptr<engine::Material> material, engine::ColorRGBA burstColor) {
    engine::Templates::Register(name, [=](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(name, parent);
        root->SetTag(tag);
        root->AddComponent<engine::SphereTrigger>(0.3f);
        auto* shadow = root->AddComponent<engine::BlobShadow>();
        shadow->size = 0.55f;
        shadow->strength = 0.22f;
        engine::SceneObject* body = s.CreateObject("Mesh", root);
        body->AddComponent<PickupIdle>()->spinDegreesPerSecond = spin;
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->SetMesh(shape);
        mesh->SetSharedMaterial(material);
        engine::SceneObject* burst = s.CreateObject("Pick Up Particle", root);
        auto* particle = burst->AddComponent<engine::ParticleEffect>();
        particle->SetPlayOnAwake(false);
        particle->burst.count = 14;
        particle->burst.lifetime = 0.45f;
        particle->burst.speed = 1.6f;
        particle->burst.size = 0.14f;
        particle->burst.color = burstColor;
        auto* pickup = root->AddComponent<T>();
        pickup->meshRenderer = mesh;
        pickup->pickUpParticle = particle;
        return root;
    });
}

}  // namespace

void RegisterPickupTemplates(const BoardMaterials& materials) {
    RegisterPickup<Coin>(kCoinTemplate, "Coin", CoinMesh(), 120, materials.coin, {1.0f, 0.85f, 0.2f});
    RegisterPickup<Key>(kKeyTemplate, "Key", KeyMesh(), 60, materials.key, {1.0f, 0.95f, 0.5f});
}

}  // namespace app::scene
