/*
 * Writes a session's header and trailer as lines of text and reads a whole recording back into a
 * Replay. Reader goes through the text once, line by line, and its part_ decides whether a line
 * goes to HeaderField, to the event reader or to Trailer. Each of these gives back a problem as
 * text, empty when there is none, and Read adds the line number and stops at the first one. The
 * writers and the reader must change together, as must Base64 and FromBase64, which carry the
 * recorded files.
 */
#include "app/replay/ReplayFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/NumberText.h"

namespace app {
namespace {

constexpr std::string_view kMagic = "roller-replay";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The first word and the rest after one blank.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    // Only the first blank splits, so the rest may hold blanks itself, as a JSON dump or an
    // option's argument can.
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Lower case only, and an empty text is not a number.
bool IsHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return !text.empty();
}

// A file name of the data directory: one plain name, nothing that climbs out of it.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and being
    // refused as control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// Seconds to the microsecond, as a clock reads (shortest where that does not read back).
std::string ClockText(double seconds) {
    char text[64];
    // 1767526734.5 becomes "1767526734.500000", which reads back equal and is kept. 0.1234567
    // would become "0.123457", which does not, so NumberText writes it instead.
    std::snprintf(text, sizeof text, "%.6f", seconds);
    double back = 0;
    return engine::ParseNumber(text, back) && back == seconds ? std::string(text) : engine::NumberText(seconds);
}

// Good for one recording: the parts only move forward, and Read moves the result out at the end.
class Reader {
public:
    ParsedReplay Read(std::string_view text);

private:
    // Empty when the header line was taken, else what is wrong with it.
    std::string HeaderField(std::string_view key, std::string_view value);
    std::string Trailer(std::string_view key, std::string_view value);

    Replay replay_;
    // Header keys met so far, to refuse a second one and to find missing ones at 'start'.
    // std::less<> lets count take a plain C string without making a std::string.
    std::set<std::string, std::less<>> seen_;
    enum class Part { Magic, Header, Events, Final, Done } part_ = Part::Magic;
    engine::HostEventText events_;
};

std::string Reader::HeaderField(std::string_view key, std::string_view value) {
    ReplayHeader& h = replay_.header;
    // These two may come many times, so they skip seen_; files check for a repeated name
    // themselves below.
    const bool repeatable = key == "option" || key == "file";
    if (!repeatable && !seen_.insert(std::string(key)).second) return "'" + std::string(key) + "' is given twice";
    if (key == "version" || key == "platform") {
        if (value.empty()) return "'" + std::string(key) + "' needs a value";
        (key == "version" ? h.version : h.platform) = std::string(value);
    } else if (key == "content") {
        if (value.size() != 16 || !IsHex(value)) return "the content digest is 16 hexadecimal digits";
        h.content = std::string(value);
    } else if (key == "seed") {
        if (!engine::ParseNumber(value, h.seed)) return "the seed is a whole number";
    } else if (key == "clock") {
        if (!engine::ParseNumber(value, h.clock) || h.clock < 0) return "the clock is seconds since 1970";
    } else if (key == "screen") {
        engine::HostEventText text;
        engine::HostEvent screen;
        std::string error;
        // Split took the key off, so it is put back for the event reader, which thus parses the
        // screen line as it would a screen event. It has a HostEventText of its own, apart from
        // events_.
        if (!text.Read("screen " + std::string(value), screen, error)) return error;
        h.width = screen.width;
        h.height = screen.height;
        h.dpi = screen.dpi;
    } else if (key == "mobile") {
        if (value != "0" && value != "1") return "'mobile' is 0 or 1";
        h.mobile = value == "1";
    } else if (key == "locales") {
        // "de-AT en" gives "de-AT" from 0 to 5, then "en" from 6 to 8, and at becomes 9, past the
        // end. Two blanks in a row make an empty word, which is refused.
        for (size_t at = 0; at < value.size();) {
            const size_t end = std::min(value.find(' ', at), value.size());
            const std::string_view locale = value.substr(at, end - at);
            if (locale.empty() || locale.size() > 35 || !IsPlainName(locale)) return "a locale is one word: '" + std::string(locale) + "'";
            h.locales.emplace_back(locale);
            at = end + 1;
        }
        if (h.locales.empty()) return "'locales' names at least one";
    } else if (key == "reduced-motion") {
        if (value != "0" && value != "1") return "'reduced-motion' is 0 or 1";
        h.reducedMotion = value == "1";
    } else if (key == "option") {
        // The flags must stand alone and the named options need an argument, so "dev x" and a bare
        // "ball-skin" both end as unknown options.
        const auto [name, argument] = Split(value);
        if (name == "dev" && argument.empty()) h.dev = true;
        else if (name == "require-consent" && argument.empty()) h.requireConsent = true;
        else if (name == "ball-skin" && !argument.empty()) h.ballSkin = std::string(argument);
        else if (name == "environment" && !argument.empty()) h.environment = std::string(argument);
        else return "unknown option '" + std::string(value) + "'";
    } else if (key == "file") {
        const auto [name, data] = Split(value);
        RecordedFile file{std::string(name), {}};
        if (!IsPlainName(name)) return "'" + std::string(name) + "' is no file name of a data directory";
        // Empty data decodes to no bytes, so an empty file is recorded as its name and nothing
        // after it.
        if (!FromBase64(data, file.bytes)) return "the bytes of " + file.name + " are not base64";
        for (const RecordedFile& f : h.files)
            if (f.name == file.name) return file.name + " is given twice";
        h.files.push_back(std::move(file));
    } else {
        return "unknown header field '" + std::string(key) + "'";
    }
    return "";
}

// Called once for 'crash', and twice for a session that stopped: first for 'end', then for
// 'final', with part_ telling the two calls apart.
std::string Reader::Trailer(std::string_view key, std::string_view value) {
    ReplayEnding& end = replay_.ending;
    if (part_ == Part::Final) {
        if (key != "final") return "'end' is followed by the final dump ('final {...}')";
        if (!nlohmann::json::accept(value)) return "the final dump is not one line of JSON";
        end.dump = std::string(value);
        part_ = Part::Done;
        return "";
    }
    const auto [count, reason] = Split(value);
    long frames = 0;
    // 'end' has nothing but the count, while 'crash 120 SIGSEGV' splits into the count 120 and the
    // reason.
    if (!engine::ParseNumber(key == "end" ? value : count, frames) || frames < 0)
        return "'" + std::string(key) + "' counts the frames recorded";
    long recorded = 0;
    // Only Frame events count; input and other events between them do not. A lost or doubled frame
    // line shows up here as a mismatch.
    for (const engine::HostEvent& e : replay_.events) recorded += e.kind == engine::HostEvent::Kind::Frame;
    if (frames != recorded)
        return "the recording says " + std::to_string(frames) + " frames, and it holds " + std::to_string(recorded);
    end.frames = frames;
    if (key == "crash") {
        end.crashed = true;
        end.crash = reason.empty() ? "unknown" : std::string(reason);
        part_ = Part::Done;
    } else {
        part_ = Part::Final;
    }
    return "";
}

ParsedReplay Reader::Read(std::string_view text) {
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The last line may lack its line break; at then lands past the end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Checked before comments and blank lines are skipped, so the format line must be the very
        // first.
        if (part_ == Part::Magic) {
            const auto [magic, format] = Split(line);
            if (magic != kMagic) return ReplayError{number, "not a recording: it starts '" + std::string(line.substr(0, 40)) + "'"};
            if (!engine::ParseNumber(format, replay_.header.format)) return ReplayError{number, "the format is a number"};
            if (replay_.header.format != kReplayFormat)
                return ReplayError{number, "a recording of format " + std::to_string(replay_.header.format) +
                                               ", and this build reads format " + std::to_string(kReplayFormat)};
            part_ = Part::Header;
            continue;
        }
        // Also applies after the trailer, so blank lines and comments may still follow it.
        if (line.empty() || line.front() == '#') continue;
        if (part_ == Part::Done) return ReplayError{number, "nothing may follow the trailer"};
        std::string problem;
        const auto [key, value] = Split(line);
        if (part_ == Part::Header) {
            if (key == "start" && value.empty()) {
                // The fields not listed here may be missing and keep the defaults of ReplayHeader.
                // The writer relies on this and leaves them out when they are empty or false.
                for (const char* needed : {"version", "platform", "content", "seed", "clock", "screen", "mobile"})
                    if (!seen_.count(needed)) return ReplayError{number, std::string("the header has no '") + needed + "'"};
                part_ = Part::Events;
                continue;
            }
            problem = HeaderField(key, value);
        } else if (part_ == Part::Events && key != "end" && key != "crash") {
            engine::HostEvent event;
            // Takes the whole line, not key and value, since an event line such as "16667 3a" has
            // no key.
            if (events_.Read(line, event, problem)) replay_.events.push_back(event);
        } else {
            problem = Trailer(key, value);
        }
        if (!problem.empty()) return ReplayError{number, problem};
    }
    switch (part_) {
        case Part::Magic: return ReplayError{0, "an empty file"};
        case Part::Header: return ReplayError{number, "the file ends in its header, before 'start'"};
        case Part::Events: return ReplayError{number, "the file ends before its trailer ('end' or 'crash'): cut short?"};
        case Part::Final: return ReplayError{number, "the file ends before the final dump"};
        case Part::Done: break;
    }
    return std::move(replay_);
}

}  // namespace

// The order is fixed here, though the reader takes the fields in any order before 'start'. A new
// field needs a branch in HeaderField, or the recording will be refused as having an unknown one.
std::string WriteReplayHeader(const ReplayHeader& h) {
    std::string out = std::string(kMagic) + " " + std::to_string(kReplayFormat) + "\n";
    out += "# A recorded session: replay it with `roller --headless --replay FILE` (see the README).\n";
    out += "version " + h.version + "\n";
    out += "platform " + h.platform + "\n";
    out += "content " + h.content + "\n";
    out += "seed " + std::to_string(h.seed) + "\n";
    out += "clock " + ClockText(h.clock) + "\n";
    engine::HostEventText text;
    out += text.Write(engine::HostEvent::Screen(h.width, h.height, h.dpi)) + "\n";
    out += std::string("mobile ") + (h.mobile ? "1" : "0") + "\n";
    if (!h.locales.empty()) {
        out += "locales";
        for (const std::string& l : h.locales) out += " " + l;
        out += "\n";
    }
    if (h.reducedMotion) out += "reduced-motion 1\n";
    if (h.dev) out += "option dev\n";
    if (h.requireConsent) out += "option require-consent\n";
    if (!h.ballSkin.empty()) out += "option ball-skin " + h.ballSkin + "\n";
    if (!h.environment.empty()) out += "option environment " + h.environment + "\n";
    for (const RecordedFile& f : h.files) out += "file " + f.name + " " + Base64(f.bytes) + "\n";
    out += "start\n";
    return out;
}

// The dump must be a single line, because a line break inside it would end 'final' early and leave
// a line after the trailer.
std::string WriteReplayEnd(long frames, std::string_view dump) {
    return "end " + std::to_string(frames) + "\nfinal " + std::string(dump) + "\n";
}

ParsedReplay ReadReplay(std::string_view text) { return Reader().Read(text); }

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        // Packs three bytes into 24 bits, with zeros for those missing at the end. "M" gives
        // 0x4D0000, whose first two groups of six bits are 19 and 16, so the text is "TQ==".
        for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Strict: no blanks or line breaks, and padding is required. bytes is touched only on success.
bool FromBase64(std::string_view text, std::string& bytes) {
    if (text.size() % 4 != 0) return false;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last = i + 4 == text.size();
            // '=' is taken only in the last group, as its fourth character, or as its third when
            // the fourth is '=' too. Each one still shifts v, so the real bits end up in the same
            // place as in a full group.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++pad;
                v <<= 6;
                continue;
            }
            const char* p = c ? std::char_traits<char>::find(kAlphabet, 64, c) : nullptr;
            if (!p || pad > 0) return false;
            v = (v << 6) | static_cast<uint32_t>(p - kAlphabet);
        }
        // Each '=' stands for one byte less: "TQ==" has pad 2 and gives the single byte 0x4D.
        for (int k = 0; k < 3 - pad; ++k) out += static_cast<char>((v >> (16 - 8 * k)) & 0xff);
    }
    bytes = std::move(out);
    return true;
}

}  // namespace app
