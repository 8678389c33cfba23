/*
 * Checks how content fields are read: colours to and from hex text, and the reader's habit of
 * logging a bad field while leaving the caller's variable as it was. The field methods return
 * whether they stored a value, and the reader adds up the failures in its problems counter.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/content/ContentReader.h"

using engine::ColorRGBA;
using engine::Log;
using Zandrel::ContentReader;
using Json = Zandrel::ContentReader::Json;

namespace {

TEST(ContentReaderTest, ColoursReadAndWriteAsHexText) {
    // Hex 80 is 128, so the channel becomes 128 / 255, about 0.502. Without a fourth pair of
    // digits alpha is 1.
    EXPECT_EQ(ContentReader::ParseColor("#ff8000"), ColorRGBA(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(ContentReader::ParseColor("#FF800080"), ColorRGBA(1, 128 / 255.0f, 0, 128 / 255.0f));
    for (const char* bad : {"ff8000", "#ff800", "#ff80000", "#gg8000", ""}) EXPECT_FALSE(ContentReader::ParseColor(bad)) << bad;
    // 0.5 * 255 is 127.5, which is written as 128, hex 80. Full alpha is left out of the text.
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
    // The odd starting value 7 makes any partial write visible, for instance if 1 and 2 were
    // stored before the missing third number was noticed.
    engine::Vec3 at{7, 7, 7}, far{7, 7, 7}, ok;
    EXPECT_FALSE(r.Color(doc, "node", "tint", tint));
    EXPECT_FALSE(r.Vector(doc, "node", "at", at, -100, 100));
    EXPECT_FALSE(r.Vector(doc, "node", "far", far, -100, 100));
    EXPECT_TRUE(r.Vector(doc, "node", "ok", ok, -100, 100));
    r.OnlyKnown(doc, "node", {"tint", "at", "far", "ok"});
    EXPECT_EQ(tint, ColorRGBA::White());
    EXPECT_EQ(at, engine::Vec3(7, 7, 7));
    EXPECT_EQ(ok, engine::Vec3(1, 2, 3));
    // The four are tint, at, far and typo. The count is taken before the two unreadable documents
    // below are tried.
    EXPECT_EQ(r.problems, 4);
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.tint: expected a colour"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.far: expected 3 numbers from -100 to 100"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: node.typo: unknown field"));
    EXPECT_FALSE(r.ParseDocument("[1, 2]"));
    EXPECT_FALSE(r.ParseDocument("{"));
    EXPECT_TRUE(Log::CapturedContains("[Test]: skins.json: file: not valid JSON"));
}

}  // namespace
