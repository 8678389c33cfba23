#pragma once
// Runs a headless play script (see ScriptCommand.h) against a game session.

#include <iosfwd>
#include <string_view>

namespace app {

class GameSession;

// Dumps go to `out`, errors to `err`. Returns the exit status: 0 when the
// script ran to its end or to `quit`, 2 for a bad line (named by number).
int RunScript(std::string_view text, GameSession& session, std::ostream& out, std::ostream& err);

}  // namespace app
