// Skins for one run, from the command line: for screenshots and reviews.
// They are worn, not selected, so the store's ownership stays as it was.
#include "app/scene/RunSkins.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "game/LevelController.h"
#include "theme/EnvironmentController.h"
#include "theme/SkinLibrary.h"

namespace app::scene {

void RunSkins::Start() {
    if (ballSkin) LevelController::ChangeBallSkin(*ballSkin);
    if (!environment.empty()) EnvironmentController::SetEnvironment(scene(), environment);
}

void WearRunSkins(engine::Scene& scene, const SkinLibrary& skins, const std::string& ballSkin,
                  const std::string& environment) {
    if (ballSkin.empty() && environment.empty()) return;
    // After the board's start (-100) has put on the store's skin, before game flow's first level (0).
    engine::ExecutionOrder::Set<RunSkins>(-50);
    auto* run = scene.CreateObject("Run Skins")->AddComponent<RunSkins>();
    run->ballSkin = skins.FindBallSkin(ballSkin);
    run->environment = environment;
}

}  // namespace app::scene
