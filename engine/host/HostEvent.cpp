/*
 * Turns HostEvents into lines of text and back. Write and Read share the name tables, so an action
 * is spelled alike both ways, and the helpers above them convert times, fingerprints and points.
 * Read splits a line into words, tells a frame by its first word, then tries the other event names
 * in turn. It assigns `event` only once the whole line has parsed, so a refused line leaves the
 * caller's value alone.
 */
#include "engine/host/HostEvent.h"

#include <cmath>
#include <vector>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

struct Named {
    InputAction action;
    const char* name;
};

// The input actions that are one word with no values.
constexpr Named kBare[] = {
    {InputAction::Back, "back"},
    {InputAction::FocusLost, "focus-lost"},
    {InputAction::FocusGained, "focus-gained"},
    {InputAction::Minimized, "minimized"},
    {InputAction::Restored, "restored"},
};

constexpr Named kPointer[] = {
    {InputAction::PointerDown, "down"},
    {InputAction::PointerDrag, "move"},
    {InputAction::PointerUp, "up"},
};

// The words are views into `line`, so its text must outlive them. Runs of spaces count as one, and
// only the space separates: a tab stays part of its word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t end = i;
        while (end < line.size() && line[end] != ' ') ++end;
        // Trailing spaces leave `end` at `i`, so no empty word is added and Read may look at the
        // first character of a word freely.
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// Microseconds when they read back to exactly `seconds`, else seconds after an `s`.
std::string TimeText(double seconds) {
    // Whole microseconds (a desktop's frames) first: 15998, not 15997.999999999998.
    const double whole = std::round(seconds * 1e6);
    // The limit keeps the cast within range. A frame of 0.016667 s gives 16667 and passes, while
    // 1.0 / 60 also rounds to 16667 but divides back to 0.016667, so it goes on to the next form.
    if (whole / 1e6 == seconds && whole < 1e15) return std::to_string(static_cast<long long>(whole));
    const std::string micros = NumberText(seconds * 1e6);
    double back = 0;
    // Tries the very division ReadTime will do. If that does not give the same double, the seconds
    // themselves are written, which need no division when read.
    if (ParseNumber(micros, back) && back / 1e6 == seconds) return micros;
    return "s" + NumberText(seconds);
}

// `max` is in seconds whichever form the text has. `out` is left alone on failure.
bool ReadTime(std::string_view text, double max, double& out) {
    double value = 0;
    if (!text.empty() && text.front() == 's') {
        if (!ParseNumber(text.substr(1), value)) return false;
    } else {
        if (!ParseNumber(text, value)) return false;
        value /= 1e6;
    }
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(value >= 0) || value > max) return false;
    out = value;
    return true;
}

// Takes exactly two digits, lower case only, as FingerprintText writes them. For "3a" the value
// goes from 3 to 3 * 16 + 10 = 58.
bool ReadFingerprint(std::string_view text, uint8_t& out) {
    if (text.size() != 2) return false;
    unsigned value = 0;
    for (char c : text) {
        value <<= 4;
        if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
        else return false;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

// High four bits first, and always two digits because ReadFingerprint accepts no other length: 58
// gives "3a", 5 gives "05".
std::string FingerprintText(uint8_t value) {
    const char* digits = "0123456789abcdef";
    return {digits[value >> 4], digits[value & 15]};
}

// Parses into a local point, so a bad second number does not leave `out` half changed.
bool ReadPoint(std::string_view x, std::string_view y, Vec2& out) {
    Vec2 p;
    if (!ParseNumber(x, p.x) || !ParseNumber(y, p.y)) return false;
    out = p;
    return true;
}

std::string PointText(Vec2 p) { return NumberText(p.x) + " " + NumberText(p.y); }

}  // namespace

// Each action accepted here has a form in Write and in Read. One added here needs both, or its
// line cannot be replayed.
bool IsRecordedInput(InputAction action) {
    switch (action) {
        case InputAction::PointerDown:
        case InputAction::PointerDrag:
        case InputAction::PointerUp:
        case InputAction::Swipe:
        case InputAction::KeyDown:
        case InputAction::Back:
        case InputAction::FocusLost:
        case InputAction::FocusGained:
        case InputAction::Minimized:
        case InputAction::Restored: return true;
        default: return false;
    }
}

std::string HostEventText::Write(const HostEvent& e) {
    switch (e.kind) {
        case HostEvent::Kind::Frame: {
            // Compared exactly, before the remembered time is replaced: two frames of 0.016667 s
            // become "16667 3a" and "= 51".
            const bool same = lastFrame_ && *lastFrame_ == e.seconds;
            lastFrame_ = e.seconds;
            return (same ? std::string("=") : TimeText(e.seconds)) + " " + FingerprintText(e.fingerprint);
        }
        case HostEvent::Kind::Screen:
            return "screen " + std::to_string(e.width) + " " + std::to_string(e.height) + " " + NumberText(e.dpi);
        // Leaves lastFrame_ alone, as Read does, so a `=` after time away still means the frame
        // before it.
        case HostEvent::Kind::Away: return "away " + TimeText(e.seconds);
        case HostEvent::Kind::Dump: return "dump";
        case HostEvent::Kind::Mark: return "mark";
        case HostEvent::Kind::Input: break;
    }
    const InputEvent& in = e.input;
    for (const Named& n : kPointer)
        if (n.action == in.action) return std::string(n.name) + " " + PointText(in.position);
    for (const Named& n : kBare)
        if (n.action == in.action) return n.name;
    if (in.action == InputAction::Swipe) return "swipe " + PointText(in.direction);
    if (in.action == InputAction::KeyDown) return "key " + std::string(KeyName(in.key));
    // Only actions that IsRecordedInput refuses get this far. Read has no event by this name.
    return "# input not recorded";
}

bool HostEventText::Read(std::string_view line, HostEvent& event, std::string& error) {
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) {
        error = "an empty line";
        return false;
    }
    // `count` includes the first word, so "down 270 480.5" is 3. On a mismatch it fills `error`,
    // and the caller only has to return.
    auto expect = [&](size_t count, const char* form) {
        if (w.size() == count) return true;
        error = "'" + std::string(w[0]) + "' takes the form '" + form + "'";
        return false;
    };
    const std::string_view head = w[0];
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A digit must follow the `s`, or "swipe" and "screen" would be taken for times in seconds.
    const bool frame = head == "=" || digit(head.front()) || (head.size() > 1 && head[0] == 's' && digit(head[1]));
    if (frame) {
        if (!expect(2, "MICROSECONDS FINGERPRINT")) return false;
        HostEvent e = HostEvent::Frame(0);
        if (head == "=") {
            if (!lastFrame_) {
                error = "'=' repeats the time of a frame before it, and there is none";
                return false;
            }
            e.seconds = *lastFrame_;
        } else if (!ReadTime(head, MAX_FRAME_SECONDS, e.seconds)) {
            error = "a frame's time must be 0 to 10 s, in microseconds: '" + std::string(head) + "'";
            return false;
        }
        if (!ReadFingerprint(w[1], e.fingerprint)) {
            error = "a frame's fingerprint is two hexadecimal digits: '" + std::string(w[1]) + "'";
            return false;
        }
        // Remembered only when the whole line is good, so a refused frame does not change what the
        // next `=` stands for.
        lastFrame_ = e.seconds;
        event = e;
        return true;
    }
    for (const Named& n : kPointer) {
        if (head != n.name) continue;
        if (!expect(3, "X Y")) return false;
        InputEvent in{n.action, {}, {}, {}};
        if (!ReadPoint(w[1], w[2], in.position)) {
            error = "a pointer's position is two numbers of pixels";
            return false;
        }
        event = HostEvent::Input(in);
        return true;
    }
    for (const Named& n : kBare) {
        if (head != n.name) continue;
        if (!expect(1, n.name)) return false;
        event = HostEvent::Input({n.action, {}, {}, {}});
        return true;
    }
    if (head == "swipe") {
        if (!expect(3, "swipe DX DY")) return false;
        InputEvent in{InputAction::Swipe, {}, {}, {}};
        if (!ReadPoint(w[1], w[2], in.direction)) {
            error = "a swipe's direction is two numbers";
            return false;
        }
        event = HostEvent::Input(in);
        return true;
    }
    if (head == "key") {
        if (!expect(2, "key NAME")) return false;
        const std::optional<Key> key = KeyFromName(w[1]);
        if (!key) {
            error = "unknown key '" + std::string(w[1]) + "'";
            return false;
        }
        event = HostEvent::Input({InputAction::KeyDown, {}, {}, *key});
        return true;
    }
    if (head == "screen") {
        if (!expect(4, "screen WIDTH HEIGHT DPI")) return false;
        int width = 0, height = 0;
        float dpi = 0;
        constexpr int kMaxSide = 65536;
        // A dpi of 0 is accepted here; HostDriver then keeps the dpi it has. The sides must be at
        // least 1.
        if (!ParseNumber(w[1], width) || !ParseNumber(w[2], height) || width < 1 || height < 1 ||
            width > kMaxSide || height > kMaxSide || !ParseNumber(w[3], dpi) || dpi < 0) {
            error = "a screen is its width and height in pixels (1 to 65536) and its dots per inch";
            return false;
        }
        event = HostEvent::Screen(width, height, dpi);
        return true;
    }
    if (head == "away") {
        if (!expect(2, "away MICROSECONDS")) return false;
        double seconds = 0;
        // The limit is compared after conversion, so it is in seconds: "12500000" becomes 12.5.
        if (!ReadTime(w[1], 1e12, seconds)) {
            error = "time away is a count of microseconds: '" + std::string(w[1]) + "'";
            return false;
        }
        event = HostEvent::Away(seconds);
        return true;
    }
    if (head == "dump" || head == "mark") {
        if (!expect(1, head == "dump" ? "dump" : "mark")) return false;
        event = HostEvent::Of(head == "dump" ? HostEvent::Kind::Dump : HostEvent::Kind::Mark);
        return true;
    }
    error = "unknown event '" + std::string(head) + "'";
    return false;
}

}  // namespace engine
