/*
 * Checks how typed game settings are kept as text in the process-wide preference store: defaults,
 * writes, a restart from file, wrong keys or types, and damaged texts. Values pass through two
 * layers, the store's texts under names starting with "settings_" and the cache GameSettingsPrefs
 * holds over them, so the tests often write on one side and read on the other. Both layers and the
 * log outlive a single test, which is why the fixture resets them before and after. Opening the
 * store with an empty path gives an empty one held in memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"

namespace {

using engine::Prefs;
using Zandrel::GameSettingsPrefs;

class GameSettingsPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no sink the lines are still captured, and tests here count them exactly, so
        // leftovers of an earlier test must be cleared first.
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        // The store is replaced before the reload, so whatever is cached next comes from the empty
        // store and not from an earlier test's texts.
        Prefs::Open({});
        GameSettingsPrefs::Reload();
    }
    void TearDown() override {
        Prefs::Open({});
        GameSettingsPrefs::Reload();
        engine::Log::ResetSink();
    }
    // Stored texts as an earlier run left them, then a new run.
    void StartWith(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Cases run one after another on the same store; without this the damaged text of one case
        // would still be there in the next.
        Prefs::DeleteAll();
        for (const auto& [name, text] : texts) Prefs::SetString(name, text);
        GameSettingsPrefs::Reload();
    }
};

TEST_F(GameSettingsPrefsTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(
        GameSettingsPrefs::Keys(),
        (std::vector<std::string>{"current_level_id", "actual_level_id", "coins_count", "keys_count",
                                  "environment_color_id", "character_color_id", "volume", "vibration"}));
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 0);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("current_level_id"), 0);
    EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 1.0f);
    EXPECT_TRUE(GameSettingsPrefs::Get<bool>("vibration"));
    // Reading a default must not write it: the store stays empty until something is set.
    EXPECT_TRUE(Prefs::Store().Keys().empty());
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(GameSettingsPrefsTest, AReopenedOrClearedStoreIsReadAgainWithoutBeingTold) {
    // The 5 sits in both the cache and the store. Swapping the store without a Reload must still
    // give 0 below, so a cached value may not outlive the store it came from.
    GameSettingsPrefs::Set("coins_count", 5);
    Prefs::Open({});  // another (empty) store in its place
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 0);
    GameSettingsPrefs::Set("coins_count", 7);
    Prefs::DeleteAll();
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 0);
}

TEST_F(GameSettingsPrefsTest, WritesReachTheStoreFileAsTextAndSurviveARestart) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("roller-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Prefs::Open(dir.string());
    GameSettingsPrefs::Reload();

    GameSettingsPrefs::Set("coins_count", 25);
    // A negative number is kept for this key, unlike the counters, where a stored negative text
    // falls back to the default.
    GameSettingsPrefs::Set("actual_level_id", -3);
    GameSettingsPrefs::Set("vibration", false);
    GameSettingsPrefs::Set("volume", 0.0f);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 25);
    EXPECT_EQ(Prefs::GetString("settings_coins_count"), "25");
    EXPECT_EQ(Prefs::GetString("settings_actual_level_id"), "-3");
    EXPECT_EQ(Prefs::GetString("settings_vibration"), "False");
    EXPECT_EQ(Prefs::GetString("settings_volume"), "0");
    ASSERT_TRUE(Prefs::Save());

    // A new run: the store is read back from its file and the cache refilled.
    Prefs::Open({});
    // The empty store opened in between drops the values held in memory, so what is read below can
    // only come from the saved file.
    Prefs::Open(dir.string());
    GameSettingsPrefs::Reload();
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 25);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("actual_level_id"), -3);
    EXPECT_FALSE(GameSettingsPrefs::Get<bool>("vibration"));
    EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 0.0f);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("keys_count"), 0);  // never written: default
    GameSettingsPrefs::Set("vibration", true);
    EXPECT_EQ(Prefs::GetString("settings_vibration"), "True");

    // The store is moved off the directory before the directory is deleted.
    Prefs::Open({});
    std::filesystem::remove_all(dir);
}

TEST_F(GameSettingsPrefsTest, UnknownKeyIsReportedAndChangesNothing) {
    // An unknown key reads as the zero value of the type asked for. The two reads and the one
    // write each log a line, which makes the three counted below.
    EXPECT_EQ(GameSettingsPrefs::Get<int>("lives"), 0);
    EXPECT_FALSE(GameSettingsPrefs::Get<bool>("music"));
    GameSettingsPrefs::Set("lives", 5);
    EXPECT_TRUE(Prefs::Store().Keys().empty());
    const auto lines = engine::Log::TakeCaptured();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_EQ(line.text, "[GameSettings]: Unknown setting key!");
    }
}

TEST_F(GameSettingsPrefsTest, AValueOfAnotherTypeIsRefused) {
    GameSettingsPrefs::Set("coins_count", 7);
    // The setting is an int, so neither the float write nor the float read is converted: 7 stays
    // in place, the read gives 0, and each attempt logs one line.
    GameSettingsPrefs::Set("coins_count", 1.5f);
    EXPECT_EQ(GameSettingsPrefs::Get<float>("coins_count"), 0.0f);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 7);
    EXPECT_EQ(Prefs::GetString("settings_coins_count"), "7");
    EXPECT_EQ(engine::Log::TakeCaptured().size(), 2u);
}

TEST_F(GameSettingsPrefsTest, DamagedTextKeepsTheDefaultWithAWarningNamingTheKey) {
    struct Case {
        const char* key;
        const char* text;
    };
    // A text has to match in full: no leading space, no trailing letters, no decimal comma.
    // 99999999999 does not fit an int and so counts as damaged, whereas the smaller 2147483647
    // further down fits and is clamped instead.
    const Case cases[] = {
        {"coins_count", "12abc"}, {"coins_count", " 5"}, {"coins_count", "99999999999"},
        {"coins_count", "1.5"},   {"volume", "loud"},    {"volume", "0,5"},
        {"volume", "nan"},        {"vibration", "yes"},  {"vibration", "1"},
        // Counters are never negative.
        {"coins_count", "-1"},    {"current_level_id", "-5"},
    };
    for (const Case& c : cases) {
        // The good color id stored beside each damaged text must still read 4: one bad entry may
        // not reset its neighbours.
        StartWith({{std::string("settings_") + c.key, c.text}, {"settings_character_color_id", "4"}});
        // Clearing after the reload and still expecting one warning shows that the texts are
        // parsed on the first read, and that the later reads do not warn again.
        engine::Log::ClearCaptured();
        EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), 0) << c.key << "=" << c.text;
        EXPECT_EQ(GameSettingsPrefs::Get<int>("keys_count"), 0) << c.key << "=" << c.text;
        EXPECT_EQ(GameSettingsPrefs::Get<int>("current_level_id"), 0) << c.key << "=" << c.text;
        EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 1.0f) << c.key << "=" << c.text;
        EXPECT_TRUE(GameSettingsPrefs::Get<bool>("vibration")) << c.key << "=" << c.text;
        EXPECT_EQ(GameSettingsPrefs::Get<int>("character_color_id"), 4) << c.key << "=" << c.text;
        const auto lines = engine::Log::TakeCaptured();
        ASSERT_EQ(lines.size(), 1u) << c.key << "=" << c.text;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        // The warning quotes the setting's own key, without the "settings_" prefix of the store.
        EXPECT_NE(lines[0].text.find(std::string("'") + c.key + "'"), std::string::npos) << lines[0].text;
    }
    // Other letter case and the store's own float texts still read back, and so does the cap.
    StartWith({{"settings_vibration", "false"}, {"settings_volume", "0.5"}, {"settings_coins_count", "1000000000"}});
    EXPECT_FALSE(GameSettingsPrefs::Get<bool>("vibration"));
    EXPECT_EQ(GameSettingsPrefs::Get<float>("volume"), 0.5f);
    EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), GameSettingsPrefs::MAX_COUNTER);
    // A count over the cap (an unchecked credit of an earlier game) is clamped, not reset.
    for (const char* over : {"1000000001", "2147483647"}) {
        // Both counters go over the cap, so the clamp is seen to hold per key: 1000000001 reads as
        // 1000000000 for coins and for keys.
        StartWith({{"settings_coins_count", over}, {"settings_keys_count", over}});
        engine::Log::ClearCaptured();
        EXPECT_EQ(GameSettingsPrefs::Get<int>("coins_count"), GameSettingsPrefs::MAX_COUNTER) << over;
        EXPECT_EQ(GameSettingsPrefs::Get<int>("keys_count"), GameSettingsPrefs::MAX_COUNTER) << over;
        EXPECT_TRUE(engine::Log::CapturedContains("it is read as 1000000000")) << over;
    }
}

}  // namespace
