#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// The capture is bounded so a long headless run that never dumps cannot grow it without end.
constexpr size_t kCaptureLimit = 10000;

void StderrSink(const LogLine& line) {
    const char* prefix = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
}

struct LogState {
    Log::Sink sink = StderrSink;
    std::vector<LogLine> captured;
};

LogState& State() {
    static LogState state;
    return state;
}

thread_local std::vector<LogLine>* t_held = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (t_held) {
        t_held->push_back({level, std::string(text)});
        return;
    }
    LogState& s = State();
    LogLine line{level, std::string(text)};
    if (s.sink) s.sink(line);
    if (s.captured.size() >= kCaptureLimit) s.captured.erase(s.captured.begin());
    s.captured.push_back(std::move(line));
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::ResetSink() { State().sink = StderrSink; }
const std::vector<LogLine>& Log::Captured() { return State().captured; }

std::vector<LogLine> Log::TakeCaptured() {
    std::vector<LogLine> out;
    out.swap(State().captured);
    return out;
}

void Log::ClearCaptured() { State().captured.clear(); }

bool Log::CapturedContains(std::string_view fragment) {
    for (const auto& l : State().captured)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::WriteAll(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines) Write(line.level, line.text);
}

LogHold::LogHold() : outer_(t_held) { t_held = &lines_; }

LogHold::~LogHold() {
    t_held = outer_;
    Log::WriteAll(lines_);
}

std::vector<LogLine> LogHold::Take() {
    std::vector<LogLine> out;
    out.swap(lines_);
    return out;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace engine
