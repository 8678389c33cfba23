#pragma once
// The quick read of JSON text for the content read at every start: RapidJSON's
// event reader, its events handed on as the JSON library's event parser
// (nlohmann::json::sax_parse) would hand them, but faster. It hands
// over only what it can give exactly as the library would; anything else
// (broken text, a NUL byte, a number too large for a double, a lone low
// surrogate, nesting deeper than kMaxDepth) makes it return false part way,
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
// whole numbers, number_unsigned(u) for the others, number_float(d, text)
// for fractions, exponents and whole numbers too large for 64 bits,
// string(s), start_object(n), key(s), end_object(), start_array(n),
// end_array(); n is always -1 (unknown), as from the library. A handler that
// returns false stops the read, which then returns false.

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace Zandrel {

namespace json_scan {

// RapidJSON reads nested values by recursion: a small bound keeps the call
// stack small on every platform; deeper documents go to the library.
constexpr unsigned kMaxDepth = 64;

// RapidJSON validates the text's UTF-8, but writes a "\uDC00".."\uDFFF" escape
// with no high surrogate before it as the bytes of a surrogate, which the
// library refuses. No raw surrogate gets past the validation, so any here came
// from such an escape.
inline bool HasSurrogate(const char* s, std::size_t length) {
    const char* const end = s + length;
    for (const char* p = s;
         (p = static_cast<const char*>(std::memchr(p, '\xED', static_cast<std::size_t>(end - p))));) {
        if (++p == end) return false;
        if (static_cast<unsigned char>(*p) >= 0xA0) return true;
    }
    return false;
}

// A number's text as the library reads it, with strtod: the same rounding,
// and tiny numbers to zero. Where the standard library has it, from_chars
// rounds the same way, sooner.
inline bool ReadDouble(const char* s, const char* end, double& v) {
#if defined(__cpp_lib_to_chars)
    const auto read = std::from_chars(s, end, v);
    if (read.ec == std::errc()) return read.ptr == end;
#endif
    // What follows the number in the text cannot continue it.
    char* stop = nullptr;
    v = std::strtod(s, &stop);
    return stop == end;
}

// RapidJSON's events, on to a handler of the library's events.
template <class Handler>
class Adapter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Adapter<Handler>> {
public:
    // `escapes`: the text has a backslash, so a string may hold a surrogate.
    Adapter(Handler& handler, bool escapes) : handler_(handler), escapes_(escapes) {}

    bool Null() { return handler_.null(); }
    bool Bool(bool b) { return handler_.boolean(b); }
    // Numbers arrive as their text and are converted as the library does.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        const char* const end = s + length;
        const bool whole =
            std::find_if(s, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end;
        if (whole) {
            if (*s == '-') {
                int64_t v = 0;
                if (std::from_chars(s, end, v).ec == std::errc()) return handler_.number_integer(v);
            } else {
                uint64_t v = 0;
                if (std::from_chars(s, end, v).ec == std::errc()) return handler_.number_unsigned(v);
            }
            // Too large for 64 bits: the library reads it as a double.
        }
        double v = 0;
        if (!ReadDouble(s, end, v) || !std::isfinite(v)) return false;
        buffer_.assign(s, length);
        return handler_.number_float(v, buffer_);
    }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        if (escapes_ && HasSurrogate(s, length)) return false;
        buffer_.assign(s, length);
        return handler_.string(buffer_);
    }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        if (escapes_ && HasSurrogate(s, length)) return false;
        buffer_.assign(s, length);
        return handler_.key(buffer_);
    }
    bool StartObject() { return ++depth_ <= kMaxDepth && handler_.start_object(kUnknown); }
    bool EndObject(rapidjson::SizeType) {
        --depth_;
        return handler_.end_object();
    }
    bool StartArray() { return ++depth_ <= kMaxDepth && handler_.start_array(kUnknown); }
    bool EndArray(rapidjson::SizeType) {
        --depth_;
        return handler_.end_array();
    }

private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    Handler& handler_;
    const bool escapes_;
    std::string buffer_;
    unsigned depth_ = 0;
};

}  // namespace json_scan

template <class Handler>
bool ScanJson(std::string_view text, Handler& handler) {
    // RapidJSON stops at a NUL byte as at the end of the text.
    if (text.empty() || std::memchr(text.data(), '\0', text.size())) return false;
    // Read in place from a copy: strings decode where they lie, and the
    // reader needs no stack of its own.
    // Its UTF-8 check may read up to three bytes past a sequence cut short by
    // the end: those are NULs too.
    std::string copy;
    copy.reserve(text.size() + 3);
    copy.assign(text).append(3, '\0');
    rapidjson::InsituStringStream in(copy.data());
    json_scan::Adapter<Handler> adapter(handler, std::memchr(text.data(), '\\', text.size()) != nullptr);
    rapidjson::Reader reader;
    using namespace rapidjson;
    constexpr unsigned kFlags = kParseInsituFlag | kParseNumbersAsStringsFlag;
    // ASCII is valid UTF-8: only other text needs the (slower) check.
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);  // no early exit: it vectorises
    const bool ascii = (bits & 0x80) == 0;
    return !(ascii ? reader.Parse<kFlags>(in, adapter)
                   : reader.Parse<kFlags | kParseValidateEncodingFlag>(in, adapter))
                .IsError();
}

}  // namespace Zandrel
