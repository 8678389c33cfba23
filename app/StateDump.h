#pragma once
// One line of JSON describing the game for scripted playtests: frame and
// time, the level and its board, the ball, the counters, the camera and the
// log lines written since the previous dump. Screens add their own sections.

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

// Takes the captured log lines, so each dump shows only what is new.
nlohmann::ordered_json DumpState(GameSession& session);

}  // namespace app
