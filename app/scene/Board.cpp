// The floor plane under the grid and the level board that drives it.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/LevelController.h"
#include "game/PickupIdlePass.h"

namespace app::scene {

void BuildBoard(engine::Scene& scene, PlayerController* ball, const BoardMaterials& materials) {
    engine::SceneObject* level = scene.CreateObject("Level");
    // A quad lying face up: its local X runs along world X and its local Y
    // along world Z, so a local scale of (columns, rows, 1) covers the board.
    engine::SceneObject* field = scene.CreateObject("Level Field", level);
    field->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* floor = field->AddComponent<engine::MeshRenderer>();
    floor->SetMesh(engine::Mesh::Quad());
    floor->SetSharedMaterial(materials.floor);
    // A rim in the top material, a little larger than the floor and just below it.
    engine::SceneObject* rim = scene.CreateObject("Rim", field);
    rim->transform().SetLocalPosition({0.0f, 0.0f, 0.005f});
    rim->transform().SetLocalScale({1.04f, 1.04f, 1.0f});
    auto* rimMesh = rim->AddComponent<engine::MeshRenderer>();
    rimMesh->SetMesh(engine::Mesh::Quad());
    rimMesh->SetSharedMaterial(materials.top);

    level->AddComponent<PickupIdlePass>();
    auto* board = level->AddComponent<LevelController>();
    board->ball = ball;
    board->levelField = &field->transform();
}

}  // namespace app::scene
