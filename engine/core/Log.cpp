/*
 * Turns each message into printable text and passes it to the sink and a bounded capture, both
 * kept in one process-wide state. Write escapes the text first, then checks whether the calling
 * thread has a LogHold; a held line stops there and goes on when the hold ends or its taker passes
 * it to WriteAll. The shared state is not locked, so work on another thread has to write under a
 * hold.
 */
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

// Where the innermost live LogHold of this thread collects its lines, or null when lines go
// straight to the sink.
thread_local std::vector<LogLine>* t_held = nullptr;

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t Utf8Length(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto tail = [&](size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        // The bounds check comes first, so a sequence cut off by the end of the text counts as
        // malformed and nothing past the end is read.
        return i < s.size() && b(i) >= lo && b(i) <= hi;
    };
    // Reads the first byte unchecked: callers pass non-empty text.
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate.
        const bool second = c == 0xE0 ? tail(1, 0xA0) : c == 0xED ? tail(1, 0x80, 0x9F) : tail(1);
        return second && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 needs at least 90 to reach U+10000, and F4 allows at most 8F because U+10FFFF is the
        // last code point.
        const bool second = c == 0xF0 ? tail(1, 0x90) : c == 0xF4 ? tail(1, 0x80, 0x8F) : tail(1);
        return second && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// Lines often quote what a file held: control bytes and broken UTF-8 come
// out as \xHH, so a line never carries a NUL, a terminal escape or half a
// character to a console, a log file or a dump.
std::string Printable(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const size_t n = Utf8Length(text);
        if (n > 1 || (n == 1 && (c >= 0x20 || c == '\t' || c == '\n') && c != 0x7F)) {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
            continue;
        }
        // One byte is escaped before the next try, so text behind a broken sequence survives: the
        // bytes E2 41 come out as \xE2A.
        out += "\\x";
        out += HEX[c >> 4];
        out += HEX[c & 15];
        text.remove_prefix(1);
    }
    return out;
}

// True only for text that Printable would return unchanged. Valid multi-byte text gives false too
// and merely takes the longer path.
bool IsPlain(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view raw) {
    std::string text = IsPlain(raw) ? std::string(raw) : Printable(raw);
    if (t_held) {
        t_held->push_back({level, std::move(text)});
        return;
    }
    LogState& s = State();
    LogLine line{level, std::move(text)};
    if (s.sink) s.sink(line);
    // At the limit the oldest line makes room, so the capture holds the latest ones.
    if (s.captured.size() >= kCaptureLimit) s.captured.erase(s.captured.begin());
    s.captured.push_back(std::move(line));
}

void Log::Write(LogLevel level, std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    Write(level, text);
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
    // Goes through Write, so under a hold on this thread the lines join that hold. Their text is
    // already escaped and passes unchanged.
    for (const LogLine& line : lines) Write(line.level, line.text);
}

// Holds nest as a stack: each remembers the one before it, so they must end in reverse order, on
// the thread that made them.
LogHold::LogHold() : outer_(t_held) { t_held = &lines_; }

LogHold::~LogHold() {
    // The outer hold has to be back first: with t_held still on lines_, WriteAll would append to
    // the very vector it is walking.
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
