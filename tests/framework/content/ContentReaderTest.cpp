/*
 * Checks the reader that content files go through, from opening the file to reading single fields.
 * Colours, vectors and unknown keys are tried on small documents, where a failed read returns
 * false, counts a problem and logs its place. The last test puts different things at one path and
 * checks which of them are read at all.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentReader.h"
#include "tests/engine/storage/TempDir.h"

using engine::ColorRGBA;
using engine::Log;
using Zandrel::ContentReader;
using Json = Zandrel::ContentReader::Json;

namespace {

TEST(ContentReaderTest, ColoursReadAndWriteAsHexText) {
    // Two hex digits make one channel, so 80 is 128 / 255. Six digits mean full alpha, eight give
    // it last, and capitals are accepted.
    EXPECT_EQ(ContentReader::ParseColor("#ff8000"), ColorRGBA(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(ContentReader::ParseColor("#FF800080"), ColorRGBA(1, 128 / 255.0f, 0, 128 / 255.0f));
    for (const char* bad : {"ff8000", "#ff800", "#ff80000", "#gg8000", ""}) EXPECT_FALSE(ContentReader::ParseColor(bad)) << bad;
    // 0.5 times 255 is 127.5, which rounds up to 128 and is written as 80. Full alpha is left out
    // of the text, any other is added as a fourth pair.
    EXPECT_EQ(ContentReader::FormatColor({1, 0.5f, 0}), "#ff8000");
    EXPECT_EQ(ContentReader::FormatColor({0, 0, 0, 0.5f}), "#00000080");
    for (const char* text : {"#12abef", "#00ff0040"})
        EXPECT_EQ(ContentReader::FormatColor(*ContentReader::ParseColor(text)), text);
}

// A bad field is one line naming the file and the place, and keeps its old value.
TEST(ContentReaderTest, BadFieldsAreNamedAndKeepTheirValue) {
    Log::ClearCaptured();
    ContentReader r("[Test]", "skins.json");
    const Json doc = *r.ParseDocument(R"({"tint": "red", "at": [1, 2], "far": [1, 2, 900], "ok": [1, 2, 3], "typo": 1})");
    engine::ColorRGBA tint = ColorRGBA::White();
    // The values 7 are there to be kept: a vector that fails must not be overwritten in part, as
    // "at" would be with its two good numbers.
    engine::Vec3 at{7, 7, 7}, far{7, 7, 7}, ok;
    EXPECT_FALSE(r.Color(doc, "node", "tint", tint));
    EXPECT_FALSE(r.Vector(doc, "node", "at", at, -100, 100));
    EXPECT_FALSE(r.Vector(doc, "node", "far", far, -100, 100));
    EXPECT_TRUE(r.Vector(doc, "node", "ok", ok, -100, 100));
    r.OnlyKnown(doc, "node", {"tint", "at", "far", "ok"});
    EXPECT_EQ(tint, ColorRGBA::White());
    EXPECT_EQ(at, engine::Vec3(7, 7, 7));
    EXPECT_EQ(ok, engine::Vec3(1, 2, 3));
    // The four are the colour, the short vector, the 900 beyond the limit of 100, and the unknown
    // key. The count is read before the two broken documents below are parsed.
    EXPECT_EQ(r.problems, 4);
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.tint: expected a colour"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.far: expected 3 numbers from -100 to 100"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.typo: unknown field"));
    EXPECT_FALSE(r.ParseDocument("[1, 2]"));
    EXPECT_FALSE(r.ParseDocument("{"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: file: not valid JSON"));
}

// A key given twice keeps its first place and its last value, in a small
// object and in one large enough to be built through a hash of its keys.
TEST(ContentReaderTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    // With 3 keys the text runs k0, k1, k2, then k1 and k0 once more. Fewer than 3 would leave no
    // unrepeated key for the check on the last entry.
    for (int keys : {3, 40}) {
        SCOPED_TRACE(keys);
        std::string text = "{";
        for (int i = 0; i < keys; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        text += "\"k1\": \"again\", \"k0\": [0]}";
        ContentReader r("[Test]", "many.json");
        const std::optional<Json> doc = r.ParseDocument(text);
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->size(), static_cast<size_t>(keys));
        auto it = doc->begin();
        EXPECT_EQ(it.key(), "k0");
        EXPECT_EQ(it.value(), Json::array({0}));
        EXPECT_EQ((++it).key(), "k1");
        EXPECT_EQ(it.value(), "again");
        // The last entry is still the highest number, 2 or 39, so the repeated keys were not moved
        // to the end.
        EXPECT_EQ(doc->back(), keys - 1);
    }
}

// Whatever is in a content file's place, the start neither waits on it nor
// takes in more than any content holds.
TEST(ContentReaderTest, OnlyAnOrdinaryFileOfAFewMegabytesIsRead) {
    enginetest::TempDir dir;
    const std::string file = dir.File("store.json");
    const std::string good = dir.File("good.json");
    enginetest::TempDir::Write(good, R"({"ok": true})");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* line;  // empty: read
    };
    const Case cases[] = {
        {"missing", [] {}, "store.json: cannot be opened"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "is a FIFO, not a regular file"},
        {"a directory", [&] { std::filesystem::create_directory(file); }, "is a directory, not a regular file"},
        {"past the cap",
         [&] { enginetest::TempDir::Write(file, "{\"a\": \"" + std::string(Zandrel::MAX_CONTENT_FILE_BYTES, 'x') + "\"}"); },
         "is larger than a content file may be (8388617 bytes, at most 8388608); not read"},
        {"a link to a file", [&] { std::filesystem::create_symlink(good, file); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, and neither a FIFO nor a link can be made where something
        // already exists.
        std::filesystem::remove_all(file);
        c.make();
        Log::ClearCaptured();
        ContentReader r("[Store]", file);
        const std::optional<Json> doc = r.ReadDocument();
        // An empty line stands for a file that is read. The link is such a case: it is followed,
        // and what it points to is an ordinary file.
        EXPECT_EQ(doc.has_value(), *c.line == 0);
        if (*c.line) {
            EXPECT_TRUE(Log::CapturedContains(c.line));
        }
    }
}

}  // namespace
