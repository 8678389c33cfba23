#pragma once
// The autoplay bot: plays levels with the solver's moves, swiping through
// the same pointer routing a player's finger takes, and taps the
// level-complete screen's button to go on to the next level.

#include <iosfwd>

namespace app {

class GameSession;

// Plays `levels` levels, printing one line per completed level. Returns 0
// when all were completed, 1 when a level could not be solved or played.
int RunAutoplay(int levels, GameSession& session, std::ostream& out, std::ostream& err);

}  // namespace app
