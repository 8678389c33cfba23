#include "app/GameScene.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "game/CameraController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LevelFile.h"
#include "ui/UIController.h"

namespace app {

std::shared_ptr<const RollerLevelDatabase> LoadLevelContent(const Options& options) {
    const std::string dir = options.contentDir.empty() ? ROLLER_CONTENT_DIR : options.contentDir;
    const std::string path = dir + "/levels.json";
    auto levels = std::make_shared<RollerLevelDatabase>(LoadLevelDatabase(path));
    if (levels->LevelsAmount() == 0) {
        engine::Log::Error("[Levels]: " + path + ": no valid level; the game cannot start");
        return nullptr;
    }
    return levels;
}

void BuildGameScene(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels) {
    // The board's scene-start work comes before game flow sets up the first level.
    engine::ExecutionOrder::Set<LevelController>(-100);
    engine::ExecutionOrder::Set<GameController>(0);

    scene.CreateObject("Main Camera")->AddComponent<CameraController>();
    scene.CreateObject("Level")->AddComponent<LevelController>();
    scene.CreateObject("UI")->AddComponent<UIController>();
    scene.CreateObject("Game Controller")->AddComponent<GameController>()->rollerLevelDatabase =
        std::move(levels);
}

}  // namespace app
