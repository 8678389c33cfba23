#pragma once
// One log function with a swappable sink. Every line also lands in a capture
// that tests and the headless `dump` command read.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // One line of several pieces, appended in place: `Log::Warning({tag, name, " is damaged"})`.
    // (GCC 12 can take a literal added to a temporary string for an
    // out-of-bounds copy, -Warray-bounds, with the string headers precompiled.)
    static void Write(LogLevel level, std::initializer_list<std::string_view> pieces);
    static void Info(std::initializer_list<std::string_view> pieces) { Write(LogLevel::Info, pieces); }
    static void Warning(std::initializer_list<std::string_view> pieces) { Write(LogLevel::Warning, pieces); }
    static void Error(std::initializer_list<std::string_view> pieces) { Write(LogLevel::Error, pieces); }

    // The sink that prints lines (stderr by default). Pass nullptr to silence.
    static void SetSink(Sink sink);
    static void ResetSink();

    // Lines written since the last TakeCaptured() / ClearCaptured().
    static const std::vector<LogLine>& Captured();
    static std::vector<LogLine> TakeCaptured();
    static void ClearCaptured();
    // True when a captured line contains `fragment`.
    static bool CapturedContains(std::string_view fragment);

    static const char* LevelName(LogLevel level);

    // Writes lines another thread held (LogHold), in their order.
    static void WriteAll(const std::vector<LogLine>& lines);
};

// Holds the lines this thread writes while it lives instead of writing
// them, so work done on a thread of its own can hand them back to the
// thread that waits for it, to be written where they belong in its order.
// Lines not taken are written when it ends.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    std::vector<LogLine> Take();

private:
    std::vector<LogLine> lines_;
    std::vector<LogLine>* outer_;
};

}  // namespace engine
