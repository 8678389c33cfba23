#pragma once
// A headless play script run on a small level list of its own, each run a
// fresh launch of the game, and its dumps read back. The scripts know their
// first level: right along the top corridor, then down, paints it all.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "game/level/RollerLevelDatabase.h"
#include "tests/game/ScopedGameGlobals.h"
#include "tests/game/level/LevelTestUtil.h"

struct ScriptRun {
    int status;
    std::string out, err;
};

inline std::shared_ptr<const RollerLevelDatabase> ScriptLevels() {
    auto levels = std::make_shared<RollerLevelDatabase>();
    levels->levels.push_back(LevelFromRows({"#####", "#S..#", "###.#", "###.#", "#####"}));
    levels->levels.push_back(LevelFromRows({"######", "#S...#", "####.#", "#....#", "######"}));
    return levels;
}

inline ScriptRun RunOnScriptLevels(ScopedGameGlobals& globals, const std::string& script,
                                   uint64_t seed = 5) {
    globals.NewRun(seed);
    engine::Log::ClearCaptured();
    app::SessionConfig config;
    config.seed = seed;
    config.levels = ScriptLevels();
    app::GameSession session(config);
    std::ostringstream out, err;
    const int status = app::RunScript(script, session, out, err);
    return {status, out.str(), err.str()};
}

// One JSON document per line of the script's output.
inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}
