#pragma once
// A headless scene with a start-up object carrying the tween runner, a
// platform whose Unix clock follows the frames, settings in memory and the
// placeholder canvas registered. Start() starts the advertising service the
// way the start-up module does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/dummy/AdsDummyCanvas.h"
#include "framework/ads/network/NetworkAHandler.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/Tween.h"

namespace adstest {

using Zandrel::AdsData;
using Zandrel::AdsManager;
using Zandrel::AdvertisingModules;

// What the callbacks of one test received, in order.
struct Answers {
    std::vector<bool> values;
    auto Record() {
        return [this](bool value) { values.push_back(value); };
    }
};

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.1f;

    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        engine::Platform::SetCurrent(platform);
        engine::Prefs::Open({});
        Zandrel::RegisterAdsDummyCanvasTemplate();
        host = scene.CreateObject("Initialiser");
        host->AddComponent<Zandrel::Tween>();
    }
    void TearDown() override {
        engine::Prefs::Open({});
        engine::Platform::SetCurrent(nullptr);
        engine::Log::ResetSink();
    }

    // Settings with every kind on `module`, logs on.
    static std::shared_ptr<AdsData> Settings(AdvertisingModules module = AdvertisingModules::Dummy) {
        auto s = std::make_shared<AdsData>();
        s->bannerType = s->interstitialType = s->rewardedVideoType = module;
        s->systemLogs = true;
        return s;
    }

    // `standIns` serve their modules in place of the built-in handlers.
    std::shared_ptr<Zandrel::AdsManagerInitModule> Start(
        std::shared_ptr<const AdsData> settings, bool loadAdOnStart = true,
        std::vector<std::shared_ptr<Zandrel::AdvertisingHandler>> standIns = {}) {
        module = std::make_shared<Zandrel::AdsManagerInitModule>();
        module->settings = std::move(settings);
        module->handlers = std::move(standIns);
        module->dummyCanvasTemplate = Zandrel::ADS_DUMMY_CANVAS_TEMPLATE;
        module->loadAdOnStart = loadAdOnStart;
        module->Start(host);
        return module;
    }

    // Frames of kDt; the Unix clock moves with them.
    void Wait(double seconds) {
        for (long n = std::lround(seconds / kDt); n > 0; --n) {
            platform->AdvanceClock(kDt);
            eng.Tick(kDt);
        }
    }
    // The Unix time `seconds` after the service started.
    void ClockAt(double seconds) { platform->SetUnixTime(engine::HeadlessPlatform::DEFAULT_UNIX_TIME + seconds); }

    // A finger down and up on the middle of the named widget; false when
    // something else took the press.
    bool Tap(const std::string& name) {
        engine::SceneObject* target = scene.Find(name);
        if (!target) return false;
        const engine::Vec2 at = engine::RectTransform::Of(*target).ScreenRect().Center();
        engine::UIInput input(scene);
        input.PointerDown(at);
        bool onTarget = false;
        for (engine::SceneObject* o = input.PressedObject(); o; o = o->Parent()) onTarget |= o == target;
        input.PointerUp(at);
        return onTarget;
    }
    bool Shown(const std::string& name) const {
        engine::SceneObject* o = scene.Find(name);
        return o && o->ActiveInHierarchy();
    }

    std::shared_ptr<engine::HeadlessPlatform> platform = std::make_shared<engine::HeadlessPlatform>();
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    engine::SceneObject* host = nullptr;
    std::shared_ptr<Zandrel::AdsManagerInitModule> module;
};

}  // namespace adstest
