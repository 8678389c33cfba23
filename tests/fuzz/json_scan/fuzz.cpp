// The quick JSON scanner on any text: it never crashes, and whatever it
// reads it reads as the library's parser does, event for event; what the
// library refuses, it refuses too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/content/ContentReader.h"
#include "framework/content/JsonScan.h"

namespace {

using Json = Zandrel::ContentReader::Json;

struct Recorder {
    std::string events;
    bool null() { return Add("n"); }
    bool boolean(bool b) { return Add(b ? "t" : "f"); }
    bool number_integer(Json::number_integer_t i) { return Add("i" + std::to_string(i)); }
    bool number_unsigned(Json::number_unsigned_t u) { return Add("u" + std::to_string(u)); }
    bool number_float(Json::number_float_t d, const Json::string_t& text) {
        char exact[64];
        std::snprintf(exact, sizeof exact, "%a", d);
        return Add("d" + std::string(exact) + "/" + text);
    }
    bool string(Json::string_t& s) { return Add("s" + std::to_string(s.size()) + ":" + s); }
    bool binary(Json::binary_t&) { return Add("b"); }
    bool start_object(std::size_t) { return Add("{"); }
    bool key(Json::string_t& k) { return Add("k" + std::to_string(k.size()) + ":" + k); }
    bool end_object() { return Add("}"); }
    bool start_array(std::size_t) { return Add("["); }
    bool end_array() { return Add("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
    bool Add(const std::string& event) {
        events += event;
        events += '\n';
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Recorder scanned;
    if (!Zandrel::ScanJson(text, scanned)) return 0;
    Recorder library;
    if (!Json::sax_parse(text, &library)) std::abort();  // it took what the library refuses
    if (scanned.events != library.events) std::abort();
    return 0;
}
