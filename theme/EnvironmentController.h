#pragma once
// Applies environment skins: keeps the one environment instance of the
// scene and anchors its side pieces at the corners of the board, sized for
// it. The board tells the controller its size at every level start, so the
// scenery follows the board from level to level. The scene holds one
// controller (on the theme's object), which keeps both; without one an
// environment is not applied (logged).

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "theme/EnvironmentSkin.h"

namespace engine {
class Scene;
}

class EnvironmentController : public engine::SceneSingleton<EnvironmentController> {
public:
    struct BoardSize {
        int x = 0;  // columns
        int y = 0;  // rows
    };

    // None until an environment skin is first applied.
    engine::Ref<EnvironmentSkin> currentEnvironment;
    // The board on the scene; none before the first level starts.
    std::optional<BoardSize> currentLevel;

    static EnvironmentSkin* CurrentEnvironment() { return instance ? instance->currentEnvironment.Get() : nullptr; }

    // Destroys the current instance, makes the template in `scene` and lays
    // it out when a level is on the board. Returns the new skin (nullptr when
    // the template makes no environment; logged).
    static EnvironmentSkin* SetEnvironment(engine::Scene& scene, const std::string& environmentTemplate);
    // The same in the scene of the live engine.
    static EnvironmentSkin* SetEnvironment(const std::string& environmentTemplate);

    // Corners and scale for a board of W x H cells: the side pieces scale by
    // the shorter side / 20 once both sides are longer than 20, else 1.
    static void InitLevel(BoardSize size);
    // The same rule for any environment instance (the preview capture's too).
    static void LayOut(EnvironmentSkin& environment, BoardSize size);

    // Called by the board whenever a level starts.
    static void OnLevelStarted(BoardSize size);
};
