// The language files: each bad entry is one line naming the file and the
// key and is left out, the rest is read; a language is held to English's
// keys and places.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "framework/content/StringsFile.h"

using engine::Log;
using engine::PluralCategory;

namespace {

// Five entries are wrong in five ways: an unknown field, a plural form that does not exist, a
// counted text without "other", a key with capitals and a space, and a number in place of a text.
TEST(StringsFileTest, BadEntriesAreNamedAndLeftOut) {
    Log::ClearCaptured();
    const Zandrel::StringsFile file = Zandrel::ParseStringsFile(R"({
        "language": "pl", "name": "Polski", "typo": 1,
        "strings": {
            "level": "POZIOM {0}",
            "keys": {"one": "+{0} KLUCZ", "few": "+{0} KLUCZE", "dual": "x", "other": "+{0} KLUCZY"},
            "no.other": {"one": "JEDEN"},
            "Bad Key": "x",
            "number": 3
        }})",
                                                                "pl.json");
    EXPECT_EQ(file.table.Language(), "pl");
    EXPECT_EQ(file.table.Name(), "Polski");
    EXPECT_EQ(file.table.Format("level", {"2"}), "POZIOM 2");
    // Polish uses the "few" form for 3. The entry still works although its "dual" form was
    // refused, so a bad form costs only itself, while a missing "other" costs the whole entry.
    EXPECT_EQ(file.table.Format("keys", {"3"}), "+3 KLUCZE");
    EXPECT_TRUE(file.table.IsCounted("keys"));
    for (const char* gone : {"no.other", "Bad Key", "number"}) EXPECT_FALSE(file.table.Has(gone)) << gone;
    EXPECT_EQ(file.problems, 5);
    EXPECT_TRUE(Log::CapturedContains("[Strings]: pl.json: typo: unknown field, ignored"));
    EXPECT_TRUE(Log::CapturedContains("[Strings]: pl.json: strings.keys.dual: not a plural category"));
    EXPECT_TRUE(Log::CapturedContains("[Strings]: pl.json: strings.no.other: no \"other\" form; left out"));
    EXPECT_TRUE(Log::CapturedContains("[Strings]: pl.json: strings.Bad Key: a key is lower-case"));
    EXPECT_TRUE(Log::CapturedContains("[Strings]: pl.json: strings.number: a text or an object"));

    // A root that is not an object counts as one problem, and so does a file that names no
    // language.
    EXPECT_EQ(Zandrel::ParseStringsFile("[1]", "x.json").problems, 1);
    EXPECT_EQ(Zandrel::ParseStringsFile(R"({"strings": {}})", "x.json").problems, 1);  // no language
}

TEST(StringsFileTest, ALanguageIsHeldToEnglishAndEnglishComesFirst) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "strings-test";
    // The folder has a fixed name, so files left by a run that broke off would be read along with
    // the new ones.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is read.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("en.json", R"({"language": "en", "strings": {"level": "LEVEL {0}", "close": "CLOSE"}})");
    write("de.json", R"({"language": "de", "strings": {"level": "STUFE", "extra": "X"}})");
    write("fr.json", R"({"language": "it", "strings": {}})");
    Log::ClearCaptured();
    const Zandrel::StringsDirectory read = Zandrel::ReadStringsDirectory(dir.string());
    // By name de.json sorts before en.json, yet English leads. German stays in the list despite
    // its three faults; only the file whose language differs from its name is left out.
    ASSERT_EQ(read.catalogue.Tags(), (std::vector<std::string>{"en", "de"}));
    EXPECT_TRUE(Log::CapturedContains("fr.json: language: \"it\" in a file named for \"fr\"; left out"));
    EXPECT_TRUE(Log::CapturedContains("de.json: strings.close: missing; the English text shows"));
    EXPECT_TRUE(Log::CapturedContains(
        "de.json: strings.level: its places ({0}, ...) differ from the English text's"));
    EXPECT_TRUE(Log::CapturedContains("de.json: strings.extra: no such text in English; never shown"));
    // One problem is for fr.json and three are for de.json: the missing "close", the "level" text
    // without its {0}, and the "extra" key.
    EXPECT_EQ(read.problems, 4);
    std::filesystem::remove_all(dir);
}

}  // namespace
