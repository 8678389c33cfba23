#pragma once
// The page's log: every line goes to the browser's console at its own level
// (console.info, console.warn, console.error), so a console filtered to
// errors shows the game's errors and nothing else.

namespace engine::web {

void LogToConsole();

}  // namespace engine::web
