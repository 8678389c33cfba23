#pragma once
// The start-up module of the advertising service: starts the facade and the
// first-advert task, which keeps trying to load the first adverts with
// growing waits (1, 2, 3, ... s) until the modules are ready. After
// INIT_ATTEMPTS_AMOUNT failed tries it logs one line and stops; an answer to
// the consent window starts it again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/ads/AdsData.h"
#include "framework/ads/AdvertisingHandler.h"
#include "framework/startup/InitModule.h"

namespace engine {
class SceneObject;
}

namespace Zandrel {

class AdsManagerInitModule : public InitModule {
public:
    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;

    AdsManagerInitModule() : InitModule("Ads Manager") {}

    std::shared_ptr<const AdsData> settings;
    std::string dummyCanvasTemplate;  // the placeholder panels' template
    bool loadAdOnStart = true;
    // Handlers in place of the built-in ones of their modules (a host's own
    // SDK binding, a test's stand-in).
    std::vector<std::shared_ptr<AdvertisingHandler>> handlers;
    bool isFirstAdLoaded = false;
    int initAttemps = 0;

    void CreateComponent(Initialiser& initialiser) override;
    // The same with any object as the start-up object.
    void Start(engine::SceneObject* startupObject);

    // Requests the first rewarded video and interstitial and shows the banner
    // once every chosen module is ready; true once that has happened.
    bool LoadAds();

    bool IsFirstAdsTaskRunning() const { return firstAdsTask.IsRunning(); }
    // Starts the task again if it gave up before the first adverts loaded.
    void ResumeFirstAds();
    void StopFirstAds() { firstAdsTask.Stop(); }

private:
    void StartFirstAdsTask();
    static engine::Task FirstAdsTask(std::shared_ptr<AdsManagerInitModule> module);

    engine::TaskHandle firstAdsTask;
};

}  // namespace Zandrel
