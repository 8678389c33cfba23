#pragma once
// The game scene built in code, with the content it reads. The headless
// host, the desktop host and the tests all build the scene through here.

#include <memory>

#include "app/Options.h"
#include "engine/core/Scene.h"
#include "game/RollerLevelDatabase.h"

class SkinLibrary;
namespace Zandrel::UI {
class StoreDatabase;
}

namespace app {

// The levels of the content directory; nullptr, with an error line naming the
// file, when it holds no valid level (the game cannot start then).
std::shared_ptr<const RollerLevelDatabase> LoadLevelContent(const Options& options);


// The skins of the content directory; nullptr, with an error line naming the
// file, when no ball skin is usable (the game cannot start then).
std::shared_ptr<const SkinLibrary> LoadSkinContent(const Options& options);

// The store catalogue of the content directory over `skins`; nullptr, with
// an error line naming the file, when it holds no product (the game cannot
// start then).
std::shared_ptr<const Zandrel::UI::StoreDatabase> LoadStoreContent(const Options& options, const SkinLibrary& skins);

// The whole game scene: services, camera, pools, ball, board, theme, UI and
// game flow, in the execution order that lets the board's scene-start work
// (ball skin, splash pool) run before game flow sets up the first level.
// The developer panel on the HUD shows only with `devPanel`. Without
// `skins` the scene wears the shipped skins; without `catalogue` the store
// sells the shipped catalogue over them.
void BuildGameScene(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels, bool devPanel = false,
                    std::shared_ptr<const SkinLibrary> skins = nullptr,
                    std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue = nullptr);

// What a player's host loads after the start-up scene (app/Startup.h): the
// content of `options`' content directory as the game scene. nullptr when
// there are no valid levels (logged).
engine::Scene::Builder PlayerSceneBuilder(const Options& options);

}  // namespace app
