#pragma once
// The game scene built in code, with the content it reads. The headless
// host, the desktop host and the tests all build the scene through here.

#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Scene.h"
#include "game/level/RollerLevelDatabase.h"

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

// The skins a game scene wears.
struct SceneSkins {
    SceneSkins(std::shared_ptr<const SkinLibrary> library = nullptr, std::string ballSkin = {},
               std::string environment = {})
        : library(std::move(library)), ballSkin(std::move(ballSkin)), environment(std::move(environment)) {}

    std::shared_ptr<const SkinLibrary> library;  // none: the shipped skins
    // For this run only, by name: a ball skin in place of the store's
    // selection and an environment from the start (empty: none).
    std::string ballSkin;
    std::string environment;
};

// The names of `choice` that `library` does not hold, one line each
// ("[Skins]: no ball skin named ..."); empty when every name is known.
std::string UnknownSkinNames(const SkinLibrary& library, const SceneSkins& choice);

// The whole game scene: services, camera, pools, ball, board, theme, UI and
// game flow, in the execution order that lets the board's scene-start work
// (ball skin, splash pool) run before game flow sets up the first level.
// The developer panel on the HUD shows only with `devPanel`. Without a
// skin library the scene wears the shipped skins; without `catalogue` the
// store sells the shipped catalogue over them.
void BuildGameScene(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels, bool devPanel = false,
                    SceneSkins skins = {}, std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue = nullptr);

// What a player's host loads after the start-up scene (app/Startup.h): the
// content of `options`' content directory as the game scene, wearing the
// run's skins of `options`. nullptr when the content cannot start the game
// or a run skin is unknown (logged). `alsoAside` (reading the start-up's
// files, say) runs beside the skins and the store where threads exist, once
// the levels are read; its log lines follow the scene's, and only when the
// scene can be built.
engine::Scene::Builder PlayerSceneBuilder(const Options& options, const std::function<void()>& alsoAside = {});

}  // namespace app
