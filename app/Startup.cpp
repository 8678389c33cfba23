/*
 * Loads the start-up settings and makes the builder of the scene that runs them. Both
 * LoadStartupContent overloads start from Content, which sets the directory and an optional change
 * to the advert settings, and finish in Load; the second also swaps the sounds. StartupScene
 * captures the loaded settings and gives them to an Initialiser when the scene is built.
 * EndStartup is called on the same settings once the run is over.
 */
#include "app/Startup.h"

#include <string>
#include <utility>

#include "app/StartupFile.h"
#include "app/StringsContent.h"
#include "app/screens/ScreenBuilders.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/platform/Platform.h"
#include "framework/access/Accessibility.h"
#include "framework/ads/AdsDataFile.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/dummy/AdsDummyCanvas.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/Initialiser.h"
#include "framework/startup/ProjectInitSettings.h"
#include "framework/tween/Tween.h"
#include "ui/GameAudioController.h"
#include "ui/LanguageChoice.h"

namespace app {
namespace {

StartupContent Content(const Options& options) {
    StartupContent content;
    content.contentDir = ContentDir(options);
    if (options.requireConsent)
        content.loadAds = [](const std::string& path) {
            // The loaded settings are copied and the switch is set on the copy, which is then
            // handed out as const.
            auto settings = std::make_shared<Zandrel::AdsData>(*Zandrel::LoadAdsData(path).settings);
            settings->gdprContainer.enableGDPR = true;
            return std::shared_ptr<const Zandrel::AdsData>(settings);
        };
    return content;
}

std::shared_ptr<Zandrel::ProjectInitSettings> Load(const StartupContent& content) {
    return LoadStartupSettings(content.contentDir + "/startup.json", content).settings;
}

}  // namespace

std::shared_ptr<Zandrel::ProjectInitSettings> LoadStartupContent(const Options& options) {
    return Load(Content(options));
}

std::shared_ptr<Zandrel::ProjectInitSettings> LoadStartupContent(const Options& options,
                                                                 std::shared_ptr<const Zandrel::AudioSettings> sounds) {
    StartupContent content = Content(options);
    // The path is ignored, so the caller's sounds replace whatever the audio module names.
    content.loadAudio = [sounds](const std::string&) { return Zandrel::AudioContent{sounds, false}; };
    auto startup = Load(content);
    if (!sounds)
        std::erase_if(startup->initModules, [](const auto& module) {
            // Matched by type, not by name, so every audio module in the list goes, however many
            // there are.
            return dynamic_cast<const Zandrel::AudioControllerInitModule*>(module.get()) != nullptr;
        });
    return startup;
}

engine::Scene::Builder StartupScene(std::shared_ptr<Zandrel::ProjectInitSettings> startup,
                                    std::vector<std::string> locales) {
    // The builder owns its captures, so it can run after the caller has returned, and more than
    // once; each run shares the same settings object.
    return [startup = std::move(startup), locales = std::move(locales)](engine::Scene& scene) {
        EnsureStrings();
        // An empty list means no choice was given for this run, and the platform is asked at build
        // time, not when the builder is made.
        LanguageChoice::Apply(locales.empty() ? engine::Platform::Current().PreferredLocales() : locales);
        Zandrel::Accessibility::Apply();
        // The services wake before anything that uses them, in this scene and the next.
        engine::ExecutionOrder::Set<Zandrel::Initialiser>(-2000);
        // -1000 puts the tween runner behind the Initialiser at -2000, and both ahead of
        // components at higher orders.
        engine::ExecutionOrder::Set<Zandrel::Tween>(-1000);
        // The audio service's volume is the game's setting.
        if (startup) GameAudioController::BindSettings(*startup);
        Zandrel::RegisterAdsDummyCanvasTemplate();
        screens::RegisterConsentWindowTemplate();
        // The templates are registered above, before the object that may need them exists. Null
        // settings are passed on as they are.
        scene.CreateObject("Initialiser")->AddComponent<Zandrel::Initialiser>()->initSettings = startup;
    };
}

void EndStartup(Zandrel::ProjectInitSettings* startup) {
    // Null is accepted, so a run that loaded no settings can be ended the same way.
    if (startup) startup->Destroy();
}

}  // namespace app
