#pragma once
// A quick reader of plain JSON text for the content read at every start.
// It hands the same events to the same handler as the JSON library's event
// parser (nlohmann::json::sax_parse), several times faster, but vouches only
// for what it knows: ASCII text, the simple escapes, numbers of at most 18
// digits. Anything else (broken text included) makes it return false part way,
// and the caller then parses the text again with the library, with a fresh
// handler, for the library's values and its error messages:
//
//   Builder builder;
//   if (!ScanJson(text, builder)) {
//       builder = Builder{};
//       nlohmann::json::sax_parse(text, &builder);
//   }
//
// The handler's events: null(), boolean(b), number_integer(i) for negative
// whole numbers, number_unsigned(u) for the others, number_float(d, text),
// string(s), start_object(n), key(s), end_object(), start_array(n),
// end_array(); n is always -1 (unknown), as from the library. A handler that
// returns false stops the scan, which then returns false.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrel {

namespace json_scan {

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace json_scan

template <class Handler>
bool ScanJson(std::string_view text, Handler& handler) {
    using namespace json_scan;
    constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    constexpr size_t kMaxDepth = 512;  // deeper documents go to the library
    const char* p = text.data();
    const char* const end = p + text.size();
    std::string buffer;
    std::vector<bool> inObject;  // the open containers, innermost last

    auto skipSpace = [&] {
        while (p != end && IsSpace(*p)) ++p;
    };
    // A string's text into `buffer`; p is just past its opening quote.
    auto readString = [&]() -> bool {
        buffer.clear();
        for (;;) {
            const char* run = p;
            while (p != end && *p != '"' && *p != '\\' && *p >= 0x20 && *p < 0x7f) ++p;
            buffer.append(run, p);
            if (p == end) return false;
            if (*p == '"') {
                ++p;
                return true;
            }
            if (*p != '\\' || ++p == end) return false;  // a control byte, DEL or beyond ASCII
            switch (*p++) {
                case '"': buffer += '"'; break;
                case '\\': buffer += '\\'; break;
                case '/': buffer += '/'; break;
                case 'b': buffer += '\b'; break;
                case 'f': buffer += '\f'; break;
                case 'n': buffer += '\n'; break;
                case 'r': buffer += '\r'; break;
                case 't': buffer += '\t'; break;
                default: return false;  // \u and anything else
            }
        }
    };
    auto literal = [&](std::string_view word) {
        if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return false;
        p += word.size();
        return true;
    };
    auto readNumber = [&]() -> bool {
        const char* start = p;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (p == end || !IsDigit(*p)) return false;
        if (*p == '0')
            ++p;
        else
            while (p != end && IsDigit(*p)) ++p;
        bool whole = true;
        if (p != end && *p == '.') {
            whole = false;
            if (++p == end || !IsDigit(*p)) return false;
            while (p != end && IsDigit(*p)) ++p;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            whole = false;
            if (++p != end && (*p == '+' || *p == '-')) ++p;
            if (p == end || !IsDigit(*p)) return false;
            while (p != end && IsDigit(*p)) ++p;
        }
        if (p - start > 40) return false;
        if (whole) {
            if (p - start - (negative ? 1 : 0) > 18) return false;
            if (negative) {
                int64_t v = 0;
                std::from_chars(start, p, v);
                return handler.number_integer(v);
            }
            uint64_t v = 0;
            std::from_chars(start, p, v);
            return handler.number_unsigned(v);
        }
        double v = 0;
        const auto [stop, error] = std::from_chars(start, p, v);
        if (error != std::errc() || stop != p || !std::isfinite(v)) return false;
        buffer.assign(start, p);
        return handler.number_float(v, buffer);
    };
    // An object's key and its colon; p is at the key's opening quote.
    auto readKey = [&]() -> bool {
        if (p == end || *p != '"') return false;
        ++p;
        if (!readString() || !handler.key(buffer)) return false;
        skipSpace();
        if (p == end || *p != ':') return false;
        ++p;
        skipSpace();
        return true;
    };

    skipSpace();
    for (;;) {
        // A value at p.
        if (p == end) return false;
        bool ok = true;
        switch (*p) {
            case '{':
            case '[': {
                const bool object = *p++ == '{';
                if (inObject.size() >= kMaxDepth) return false;
                if (!(object ? handler.start_object(kUnknown) : handler.start_array(kUnknown))) return false;
                skipSpace();
                if (p != end && *p == (object ? '}' : ']')) {
                    ++p;
                    ok = object ? handler.end_object() : handler.end_array();
                    break;
                }
                inObject.push_back(object);
                if (object && !readKey()) return false;
                continue;  // its first value
            }
            case '"':
                ++p;
                ok = readString() && handler.string(buffer);
                break;
            case 't': ok = literal("true") && handler.boolean(true); break;
            case 'f': ok = literal("false") && handler.boolean(false); break;
            case 'n': ok = literal("null") && handler.null(); break;
            default: ok = (*p == '-' || IsDigit(*p)) && readNumber(); break;
        }
        if (!ok) return false;
        // After a value: close what ends here, then on to the next value.
        for (;;) {
            skipSpace();
            if (inObject.empty()) return p == end;
            if (p != end && *p == ',') {
                ++p;
                skipSpace();
                if (inObject.back() && !readKey()) return false;
                break;
            }
            if (p == end || *p != (inObject.back() ? '}' : ']')) return false;
            ++p;
            const bool object = inObject.back();
            inObject.pop_back();
            if (!(object ? handler.end_object() : handler.end_array())) return false;
        }
    }
}

}  // namespace Zandrel
