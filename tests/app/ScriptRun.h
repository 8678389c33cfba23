#pragma once
// A headless play script run against the shipped content, and its dumps read back.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"

struct ScriptRun {
    int status;
    std::string out, err;
};

inline ScriptRun RunOnShippedContent(const std::string& script, uint64_t seed = 5) {
    engine::Log::ClearCaptured();
    app::SessionConfig config;
    config.seed = seed;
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
