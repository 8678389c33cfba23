// Templates of the board pieces: walls and painted tiles.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/PaintedCell.h"

namespace app::scene {
namespace {

engine::MeshRenderer* AddMesh(engine::SceneObject& o, std::shared_ptr<const engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    auto* r = o.AddComponent<engine::MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(std::move(material));
    return r;
}

}  // namespace

void RegisterBoardTemplates(const BoardMaterials& materials) {
    // One object per piece: boards of thousands of cells stay cheap per frame.
    // A wall is a unit cube centred on the floor, so half of it shows; its
    // soft square shadow falls on the floor beside it, away from the light.
    engine::Templates::Register(kWallTemplate, [materials](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(kWallTemplate, parent);
        AddMesh(*root, engine::Mesh::Cube(), materials.wall);
        auto* shadow = root->AddComponent<engine::BlobShadow>();
        shadow->shape = engine::BlobShadow::Shape::Square;
        shadow->size = 1.3f;
        shadow->strength = 0.28f;
        shadow->restHeight = 0;
        shadow->casterHeight = 0.5f;
        return root;
    });
    engine::Templates::Register(kPaintedCellTemplate, [materials](engine::Scene& s, engine::SceneObject* parent) {
        engine::SceneObject* root = s.CreateObject(kPaintedCellTemplate, parent);
        AddMesh(*root, engine::Mesh::Plane(), materials.paintedCell);
        root->AddComponent<PaintedCell>();
        return root;
    });
}

}  // namespace app::scene
