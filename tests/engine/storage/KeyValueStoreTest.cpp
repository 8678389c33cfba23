#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using enginetest::TempDir;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }
    TempDir dir;
    std::string file = dir.File("settings.txt");
};

TEST_F(KeyValueStoreTest, ValuesSurviveAReopenIncludingAwkwardText) {
    const std::string awkward = "tab\there\nnew line\\ back\\slash \x01\x7f end=\"quoted\" ünï";
    {
        KeyValueStore store(file);
        store.SetInt("settings_coins_count", 25);
        store.SetInt("negative", -2147483647 - 1);
        store.SetString("settings_vibration", "False");
        store.SetString("key with\ttab", awkward);
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    KeyValueStore again(file);
    EXPECT_EQ(again.GetInt("settings_coins_count"), 25);
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("settings_vibration"), "False");
    EXPECT_EQ(again.GetString("key with\ttab"), awkward);
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("missing", 7), 7);
    // A value of the other kind reads as the fallback.
    EXPECT_EQ(again.GetInt("settings_vibration", -1), -1);
    EXPECT_EQ(again.GetString("settings_coins_count", "x"), "x");
    EXPECT_TRUE(Log::Captured().empty());

    again.DeleteAll();
    again.Save();
    EXPECT_TRUE(KeyValueStore(file).Keys().empty());
}

TEST_F(KeyValueStoreTest, SaveReplacesTheFileRatherThanRewritingIt) {
    KeyValueStore store(file);
    store.SetInt("a", 1);
    store.Save();
    const std::string before = TempDir::Read(file);
    // A second name for the old file: an in-place rewrite would change it too.
    ASSERT_EQ(::link(file.c_str(), dir.File("old").c_str()), 0);
    store.SetInt("a", 2);
    store.SetString("b", std::string(100000, 'x'));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(TempDir::Read(dir.File("old")), before);
    EXPECT_EQ(KeyValueStore(file).GetInt("a"), 2);
    EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameLeavesTheOldContent) {
    KeyValueStore store(file);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 99);
    // The first half of a save, as if the process died before renaming; a
    // second temp file cut short in the middle of writing does no harm either.
    ASSERT_TRUE(WriteTempFile(file, store.ToText()));
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 10);
    TempDir::Write(TempPathFor(file), store.ToText().substr(0, 20));
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 10);
    EXPECT_TRUE(Log::Captured().empty());
    // The next save goes through over the stale temp file.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 99);
}

std::string ValidText() {
    KeyValueStore store;
    store.SetInt("settings_coins_count", 1234);
    store.SetString("settings_vibration", "True");
    return store.ToText();
}

TEST_F(KeyValueStoreTest, EveryCutShortFileIsDetected) {
    const std::string text = ValidText();
    KeyValueStore::Entries entries;
    std::string error;
    ASSERT_TRUE(KeyValueStore::Parse(text, entries, error)) << error;
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(KeyValueStore::Parse(text.substr(0, n), entries, error)) << "prefix of " << n << " bytes";
}

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string valid = ValidText();
    const std::string cases[] = {
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16),
        "",
        "roller-settings\t2\nend\t0\n",                                 // unknown version
        valid.substr(0, valid.size() - 8),                              // cut short
        "roller-settings\t1\ni\tcoins\t12x\nend\t1\n",                  // not a number
        "roller-settings\t1\ni\tcoins\t99999999999\nend\t1\n",          // out of range
        "roller-settings\t1\ni\tcoins\t1\ni\tcoins\t2\nend\t2\n",       // twice
        "roller-settings\t1\ns\tname\tbad\\qescape\nend\t1\n",          // unknown escape
        "roller-settings\t1\ns\tname\tcut\\x4\nend\t1\n",               // short hex escape
        "roller-settings\t1\nf\tvolume\t1.0\nend\t1\n",                 // unknown kind
        "roller-settings\t1\ni\tcoins\t1\nend\t2\n",                    // count mismatch
        valid + "i\tlate\t1\n",                                         // after the end
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(::testing::PrintToString(damaged));
        TempDir::Write(file, damaged);
        Log::ClearCaptured();
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_TRUE(Log::CapturedContains("settings file")) << "no warning";
            ASSERT_EQ(Log::Captured().size(), 1u);
            EXPECT_EQ(Log::Captured()[0].level, LogLevel::Warning);
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(TempDir::Read(file + ".damaged"), damaged);
        EXPECT_EQ(KeyValueStore(file).GetInt("fresh"), 1);
        std::filesystem::remove(file + ".damaged");
    }
}

TEST_F(KeyValueStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    TempDir::Write(file, "first damage");
    KeyValueStore(file).Save();
    TempDir::Write(file, "second damage");
    KeyValueStore(file).Save();
    EXPECT_EQ(TempDir::Read(file + ".damaged"), "first damage");
    EXPECT_EQ(TempDir::Read(file + ".damaged-2"), "second damage");
}

TEST_F(KeyValueStoreTest, FailedSaveReportsAndKeepsTheValues) {
    KeyValueStore store(dir.File("no-such-dir/settings.txt"));
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_TRUE(Log::CapturedContains("cannot write"));
    // Not retried every frame until something changes.
    Log::ClearCaptured();
    store.SaveIfDirty();
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(KeyValueStoreTest, PrefsFollowTheOpenedDirectoryAndFlushOnSwitch) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("settings_coins_count", 25);
    Prefs::SetString("GDPR_STATE", "1");
    Prefs::Open({});  // flushes, then memory only
    EXPECT_FALSE(Prefs::HasKey("settings_coins_count"));
    Prefs::SetInt("scratch", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetInt("settings_coins_count"), 25);
    EXPECT_EQ(Prefs::GetString("GDPR_STATE"), "1");
    EXPECT_FALSE(Prefs::HasKey("scratch"));
    Prefs::Open({});
}

TEST_F(KeyValueStoreTest, DataDirectoryOptionWinsOverThePlatformDirectory) {
    HeadlessPlatform platform;
    platform.SetUserDataDirectory("/home/player/.local/share/roller");
    EXPECT_EQ(PersistentData::ResolveDirectory("/tmp/run1", platform), "/tmp/run1");
    EXPECT_EQ(PersistentData::ResolveDirectory("", platform), "/home/player/.local/share/roller");

    const std::string nested = dir.File("a/b");
    EXPECT_TRUE(PersistentData::Open(nested + "/"));
    EXPECT_EQ(PersistentData::PathOf("StoreData.dat"), nested + "/StoreData.dat");
    Prefs::SetInt("k", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(nested + "/settings.txt"));

    TempDir::Write(dir.File("plain-file"), "x");
    EXPECT_FALSE(PersistentData::Open(dir.File("plain-file")));
    EXPECT_TRUE(Log::CapturedContains("cannot use data directory"));
    EXPECT_EQ(PersistentData::PathOf("StoreData.dat"), "");
    PersistentData::Open({});
}

}  // namespace
