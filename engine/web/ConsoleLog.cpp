/*
 * Registers a log sink that passes each line's level number and text to the page's console.
 */
#include "engine/web/ConsoleLog.h"

#include <emscripten.h>

#include "engine/core/Log.h"

// clang-format off
EM_JS(void, roller_console, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level === 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.info(line);
});
// clang-format on

namespace engine::web {

void LogToConsole() {
    Log::SetSink([](const LogLine& line) {
        // Any level that is neither Error nor Warning becomes 0 and lands in console.info.
        const int level = line.level == LogLevel::Error ? 2 : line.level == LogLevel::Warning ? 1 : 0;
        roller_console(level, line.text.c_str());
    });
}

}  // namespace engine::web
