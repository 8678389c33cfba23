#pragma once
// Runs a headless play script (see ScriptCommand.h) against a game session.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace app {

class GameSession;

// Ends the session and launches the game again on the same data
// directory: after a quit, or (`killed`) as when the system ends the app,
// with nothing more written. Returns the new session.
using Relaunch = std::function<GameSession&(bool killed)>;

// Draws the scene as it stands into a PNG: empty on success, else what went wrong.
using PictureTaker = std::function<std::string(engine::Scene& scene, const std::string& path)>;

// Dumps go to `out`, errors to `err`. Returns the exit status: 0 when the
// script ran to its end or to `quit`, 1 at the first `expect` that does not
// hold, 2 for a bad line (named by number). Without `relaunch`, `restart`
// and `kill` are bad lines; `screenshot` needs `pictures` (a build with the renderer).
int RunScript(std::string_view text, GameSession& session, std::ostream& out, std::ostream& err,
              const Relaunch& relaunch = {}, const PictureTaker& pictures = {});

}  // namespace app
