// The board side of the game scene, and the execution order of its classes.
#include "app/scene/SceneBuilders.h"

#include "engine/core/ExecutionOrder.h"
#include "framework/pool/PoolManager.h"
#include "game/CameraController.h"
#include "game/GameController.h"
#include "game/GameEvents.h"
#include "game/LevelController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/ColorController.h"

namespace app::scene {
namespace {

// Lower runs first, in waking and in starting (the start-up scene's services
// come before all of these: app/Startup.cpp). The game's events are there
// before anyone listens; pools are full before anyone looks them up; palette and background exist before the skin is applied;
// and the board's start (skin, splash pool) comes before game flow's first
// level. The store and the UI hub slot in between (app/GameScene.cpp).
void SetBoardExecutionOrder() {
    using engine::ExecutionOrder;
    ExecutionOrder::Set<GameEvents>(-600);
    ExecutionOrder::Set<Zandrel::PoolManager>(-500);
    ExecutionOrder::Set<ColorController>(-300);
    ExecutionOrder::Set<Zandrel::BackgroundWavesBehavior>(-300);
    ExecutionOrder::Set<CameraController>(-200);
    ExecutionOrder::Set<LevelController>(-100);
    ExecutionOrder::Set<GameController>(0);
}

}  // namespace

void BuildBoardScene(engine::Scene& scene, const SkinLibrary& skins) {
    SetBoardExecutionOrder();
    const BoardMaterials materials = MakeBoardMaterials();
    RegisterBoardTemplates(materials);
    RegisterPickupTemplates(materials);
    RegisterSkinTemplates(skins, materials);
    BuildCamera(scene);
    BuildPools(scene);
    PlayerController* ball = BuildBall(scene);
    BuildBoard(scene, ball, materials);
    BuildTheme(scene, materials);
}

}  // namespace app::scene
