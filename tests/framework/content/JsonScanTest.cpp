/*
 * Holds the fast JSON scanner to the behaviour of the nlohmann library by sending the same text
 * through both and comparing the event streams as text. Recorder serves as the handler for either
 * parser and writes one line per event; a parser that returns false yields the word "refused"
 * instead. The scanner may refuse more than the library does, because ContentReader then hands the
 * text to the library, but what it accepts must match event for event. The last test goes through
 * ContentReader itself and covers that hand-over, including the error message.
 */
#include "framework/content/JsonScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/content/ContentReader.h"

using Zandrel::ContentReader;
using Zandrel::ScanJson;
using Json = ContentReader::Json;

namespace {

// Writes down every event, values and their kinds included.
struct Recorder {
    std::string events;
    bool null() { return Add("null"); }
    bool boolean(bool b) { return Add(b ? "true" : "false"); }
    bool number_integer(Json::number_integer_t i) { return Add("i:" + std::to_string(i)); }
    bool number_unsigned(Json::number_unsigned_t u) { return Add("u:" + std::to_string(u)); }
    // Seventeen significant digits tell any two different doubles apart, so a last-bit rounding
    // difference shows. The source text is recorded too, since the handler receives both.
    bool number_float(Json::number_float_t d, const Json::string_t& text) {
        std::ostringstream bits;
        bits.precision(17);
        bits << d;
        return Add("f:" + bits.str() + "/" + text);
    }
    bool string(Json::string_t& s) { return Add("s:" + s); }
    bool binary(Json::binary_t&) { return Add("binary"); }
    // For JSON text the library passes the largest size_t as an unknown element count. The cast
    // prints it as -1, and the scanner has to pass the same value.
    bool start_object(std::size_t n) { return Add("{" + std::to_string(static_cast<long long>(n))); }
    bool key(Json::string_t& k) { return Add("k:" + k); }
    bool end_object() { return Add("}"); }
    bool start_array(std::size_t n) { return Add("[" + std::to_string(static_cast<long long>(n))); }
    bool end_array() { return Add("]"); }
    // Returning false ends the library's parse as failed, which LibraryEvents turns into
    // "refused".
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
    // The true returned here is what tells a parser to carry on; false would stop it at the first
    // event.
    bool Add(const std::string& event) {
        events += event + "\n";
        return true;
    }
};

std::string LibraryEvents(std::string_view text) {
    Recorder r;
    // Events recorded before a failure are thrown away, so how far each parser got into broken
    // text plays no part in a comparison.
    return Json::sax_parse(text, &r) ? r.events : "refused";
}

std::string ScannedEvents(std::string_view text) {
    Recorder r;
    return ScanJson(text, r) ? r.events : "refused";
}

// What the scanner takes, it reads as the library does, event for event.
TEST(JsonScanTest, ReadsPlainJsonAsTheLibrary) {
    // The number lists sit on the edges of the integer types. 18446744073709551615 is the largest
    // unsigned 64-bit value and stays an integer; one more turns it into a float event. 1e-400 is
    // too small for a double and is read as zero. The repeated key "a" must be reported twice,
    // since events come before any merging of keys.
    for (const char* text :
         {R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}, "a": -2})", "[]", "{}", " [ [ ] , { } ] ",
          R"([0, -0, 7, -7, 123456789012345678, -123456789012345678])",
          R"([0.5, -0.0, 1e3, 1E+3, 2.5e-3, -1.25E2, 0.1, 3.14159265358979323846, 1e308, 4.9e-324, 1e-400])",
          R"(["", "plain", "tab\tline\nquote\" back\\ slash\/ \b\f\r"])", "\t\r\n\"x\"\n", "42", "true",
          R"(["\u00e9", "\u20AC", "\ud83d\ude00", "a\u0000b", {"\u00e9": 1}])",
          "[\"caf\xC3\xA9 \xF0\x9F\x98\x80\"]", "[\"\x7F\"]",
          R"([1234567890123456789, -1234567890123456789, 18446744073709551615, -9223372036854775808])",
          R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])"}) {
        SCOPED_TRACE(text);
        const std::string library = LibraryEvents(text);
        // Without this, two refusals would compare equal and the case would pass without reading
        // anything.
        ASSERT_NE(library, "refused");
        EXPECT_EQ(ScannedEvents(text), library);
    }
}

// Broken text, and text outside what it vouches for, go to the library.
TEST(JsonScanTest, LeavesEverythingElseToTheLibrary) {
    // Besides plain syntax errors the list has lone or mismatched surrogate escapes and bytes that
    // are not UTF-8: C0 AF is an overlong form, ED A0 80 encodes a surrogate, and F4 90 80 80 lies
    // above U+10FFFF. Two strings end in the middle of a multi-byte character, where a reader
    // could run past the end of the text.
    for (const char* text :
         {"", "  ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\": 1,}", "{a: 1}", "[01]", "[1.]", "[.5]", "[-]",
          "[1e]", "[+1]", "[tru]", "[nul]", "\"open", "[1] 2", "\"\x01\"", "//\n1", "[1e400]",
          R"(["\uDC00"])", R"({"\uDFFF": 1})", R"(["\uD800"])", R"(["\uD800\u0041"])", "[\"\xC3\"]",
          "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xFF\"]",
          "[\"a string cut short \xF2", "[\"a string cut short \xF0\x9F",
          // valid, but the library's to read
          "\xEF\xBB\xBF[1]"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ScannedEvents(text), "refused");
    }
    using namespace std::string_literals;
    // The s suffix keeps the zero byte as part of the text, giving four characters here. A plain
    // literal would end at it and leave a valid "[1]".
    EXPECT_EQ(ScannedEvents("[1]\0"s), "refused");
    EXPECT_EQ(ScannedEvents("[\"a\0\"]"s), "refused");
    const std::string nested = std::string(64, '[') + std::string(64, ']');
    EXPECT_EQ(ScannedEvents(nested), LibraryEvents(nested));
    // Depth 64 is read by the scanner and depth 600 is not, although the library takes both. Its
    // own nesting limit therefore lies somewhere between the two.
    std::string deep(600, '[');
    deep += std::string(600, ']');
    EXPECT_EQ(ScannedEvents(deep), "refused");
    EXPECT_NE(LibraryEvents(deep), "refused");
}

// Every shipped content file is read by the scanner alone, as the library reads it.
TEST(JsonScanTest, ReadsEveryShippedContentFile) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ROLLER_SOURCE_DIR "/content")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(ScannedEvents(text.str()), LibraryEvents(text.str()));
        ++files;
    }
    // Guards against a pass in which the directory held few or no JSON files and the loop compared
    // next to nothing.
    EXPECT_GE(files, 5);
}

// A document the scanner leaves alone still reads, and broken text still
// gets the library's message.
TEST(JsonScanTest, ContentReaderFallsBackToTheLibrary) {
    ContentReader r("[Test]", "x.json");
    const std::string unusual = R"({"name": "caf\u00e9", "big": 12345678901234567890, "a": 1, "a": 2})";
    const auto doc = r.ParseDocument(unusual);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->dump(), Json::parse(unusual).dump());
    // The escaped and the directly written accent must end up as the same character in the
    // document.
    EXPECT_EQ(doc->dump(),
              r.ParseDocument(R"({"name": "café", "big": 12345678901234567890, "a": 1, "a": 2})")->dump());
    // With a repeated key the last value wins, so "a" is 2.
    EXPECT_EQ(r.ParseDocument(R"({"a": 1, "a": 2, "b": 3})")->dump(), R"({"a":2,"b":3})");
    // The byte order mark makes the scanner refuse, so this document comes from the library.
    const auto library = r.ParseDocument("\xEF\xBB\xBF{\"tiny\": 1e-400}");
    ASSERT_TRUE(library);
    EXPECT_EQ(library->dump(), R"({"tiny":0.0})");
    // The expected message is taken from the library at run time, so the test does not depend on
    // its exact wording.
    std::string message;
    try {
        const Json broken = Json::parse("{\"a\": [1,]}");
    } catch (const Json::exception& e) {
        message = e.what();
    }
    // An empty message would mean that nothing was thrown, and the check below would then match on
    // the prefix alone.
    ASSERT_FALSE(message.empty());
    engine::Log::ClearCaptured();
    EXPECT_FALSE(r.ParseDocument("{\"a\": [1,]}"));
    EXPECT_TRUE(engine::Log::CapturedContains("[Test]: x.json: file: not valid JSON: " + message));
}

}  // namespace
