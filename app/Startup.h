#pragma once
// The start-up scene: one object whose Initialiser runs the authored start-up
// modules (content/startup.json) and keeps the services they make (tween
// runner, audio, adverts, the consent window) for the whole run. Hosts load
// it once, before the game scene; reloading the game scene leaves it alone.

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Scene.h"

namespace Zandrel {
class ProjectInitSettings;
struct AudioSettings;
}  // namespace Zandrel

namespace app {

// The start-up modules of the content directory. With --require-consent the
// advert settings ask for consent whatever ads.json says.
std::shared_ptr<Zandrel::ProjectInitSettings> LoadStartupContent(const Options& options);
// The same with `sounds` in place of what the audio module reads; none runs
// the game silent (the audio module is left out).
std::shared_ptr<Zandrel::ProjectInitSettings> LoadStartupContent(const Options& options,
                                                                 std::shared_ptr<const Zandrel::AudioSettings> sounds);

// Builds the start-up object; the framework's templates the modules name are
// registered first. The texts are put in the language of the run: the one
// the player chose in the settings, else the first of `locales` (or, when
// none are given, of the platform's preferred locales) the game has.
engine::Scene::Builder StartupScene(std::shared_ptr<Zandrel::ProjectInitSettings> startup,
                                    std::vector<std::string> locales = {});

// Ends the services of a run, so the next run in this process starts them afresh.
void EndStartup(Zandrel::ProjectInitSettings* startup);

}  // namespace app
