#pragma once
// The engine's process-wide facades, set for one test and put back after
// it, so no test sees what an earlier one left behind: the log (captured
// only), the random source (seeded), the settings store (in memory) and the
// platform (a headless phone that records vibrations). The game's services
// need nothing: they live on the start-up object of the test's own run and
// go with it. Every suite that builds the game scene holds one as its
// fixture's first member, so it is set before the scene is made and put
// back after the scene is gone:
//
//   class MyTest : public ::testing::Test {
//   protected:
//       ScopedGameGlobals globals{/*seed*/ 5};
//       std::unique_ptr<app::GameSession> session;  // or any scene of the game
//   };
//
// NewRun() starts over within a test, as a fresh launch of the game would.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"

class ScopedGameGlobals {
public:
    explicit ScopedGameGlobals(uint64_t seed = 1) {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        platform->SetIsMobile(true);  // so vibrations reach the record
        engine::Platform::SetCurrent(platform);
        NewRun(seed);
    }
    ~ScopedGameGlobals() {
        engine::Platform::SetCurrent(nullptr);
        engine::Prefs::Open({});
        Zandrel::GameSettingsPrefs::Reload();
        engine::Log::ResetSink();
    }
    ScopedGameGlobals(const ScopedGameGlobals&) = delete;
    ScopedGameGlobals& operator=(const ScopedGameGlobals&) = delete;

    // A fresh launch: the random source seeded, the settings in memory as an
    // earlier run left them ("settings_current_level_id" -> "3") and no
    // vibration recorded yet. Call it while no scene of the game runs.
    void NewRun(uint64_t seed, const std::map<std::string, std::string>& storedSettings = {}) {
        platform->ClearRecords();
        engine::Random::InitState(seed);
        engine::Prefs::Open({});
        for (const auto& [key, value] : storedSettings) engine::Prefs::SetString(key, value);
        Zandrel::GameSettingsPrefs::Reload();
    }

    const std::shared_ptr<engine::HeadlessPlatform> platform = std::make_shared<engine::HeadlessPlatform>();
};
