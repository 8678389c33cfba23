#pragma once
// One line of JSON describing the game for scripted playtests: frame and
// time, the level and its board, the ball, the counters, the camera and the
// log lines written since the previous dump. Screens add their own sections.
// Every host of the game scene dumps the same (the browser's page too).

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"

namespace app {

// Takes the captured log lines, so each dump shows only what is new;
// `vibrationsDumped` counts the platform's vibrations already reported.
// Unless `report`, the log lines are left for the next dump (a look that
// reports nothing, as a script's `expect`).
nlohmann::ordered_json DumpState(engine::Scene& scene, std::size_t& vibrationsDumped, bool report = true);

// The same as one line of text. Log lines may quote damaged files: bytes
// that are not UTF-8 print as U+FFFD.
std::string DumpText(engine::Scene& scene, std::size_t& vibrationsDumped);

}  // namespace app
