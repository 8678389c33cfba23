// The pool manager and its authored pools, sized for the shipped levels;
// bigger boards grow them on demand.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "framework/pool/PoolManager.h"

namespace app::scene {

void BuildPools(engine::Scene& scene) {
    engine::SceneObject* o = scene.CreateObject("Pool Manager");
    engine::SceneObject* walls = scene.CreateObject("Walls", o);
    engine::SceneObject* tiles = scene.CreateObject("Painted Cells", o);
    engine::SceneObject* coins = scene.CreateObject("Coins", o);
    engine::SceneObject* keys = scene.CreateObject("Keys", o);
    o->AddComponent<Zandrel::PoolManager>(std::vector<Zandrel::PoolSettings>{
        {"wall", kWallTemplate, 150, true, &walls->transform()},
        {"paintedCell", kPaintedCellTemplate, 150, true, &tiles->transform()},
        {"coins", kCoinTemplate, 60, true, &coins->transform()},
        {"keys", kKeyTemplate, 2, true, &keys->transform()},
    });
}

}  // namespace app::scene
