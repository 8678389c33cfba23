/*
 * Tests how the game's level counters, coin and key totals and saved progress change as levels are
 * started, finished, skipped, replayed or stepped through. The fixture launches a game over a
 * small database with chosen stored strings, then the tests drive GameController's static calls.
 * They read the result back from its getters, from Prefs, from the captured log and from the
 * events drained with Raised(). The level id counts levels passed and may grow beyond the
 * database, while the actual id is an index into it, so most checks compare the two separately.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/GameController.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "tests/app/board/BoardScene.h"

namespace {

using engine::Prefs;
using Zandrel::GameSettingsPrefs;

class GameControllerTest : public BoardScene {
protected:
    // Counters as an earlier run stored them, for the next StartGame.
    void Stored(int current, int actual) {
        // Assigns the whole map, so entries for coins, keys or a finished level have to be added
        // after this call or they are lost.
        stored = {{"settings_current_level_id", std::to_string(current)},
                  {"settings_actual_level_id", std::to_string(actual)}};
    }

    // The game over `levels` fixture levels; the first frame starts the
    // scene, which sets up the first level.
    void StartGame(int levels, uint64_t seed = 3) {
        auto database = std::make_shared<RollerLevelDatabase>();
        // The levels are identical, so a test can't tell them apart by their cells, only by their
        // place in the database.
        for (int i = 0; i < levels; ++i)
            database->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        // Kept only once the list is filled: BoardLevel() compares addresses inside this vector,
        // and another push_back could move the levels.
        database_ = database;
        Launch(database, seed, stored);
    }
    // The database index of the level on the board, -1 for none.
    int BoardLevel() const {
        // Works out the index from the level's address: the third element minus the start of the
        // array gives 2. This holds only while the controller plays a level of this same database
        // object, not a copy.
        const RollerLevel* level = LevelController::CurrentLevel();
        return level ? static_cast<int>(level - database_->levels.data()) : -1;
    }
    // The stored numbers, the board, and the number the level started with.
    void ExpectNumbers(int current, int actual) {
        EXPECT_EQ(GameController::CurrentLevelId(), current);
        EXPECT_EQ(GameController::ActualLevelId(), actual);
        EXPECT_EQ(BoardLevel(), actual);
        // Ids count from 0 and the announced number from 1, so id 0 is told as level 1.
        EXPECT_EQ(levelNumber, current + 1);
    }

    // Passed unchanged to each StartGame, so a second start in one test begins from these entries
    // and not from what the previous game saved.
    std::map<std::string, std::string> stored;
    std::shared_ptr<const RollerLevelDatabase> database_;
};

TEST_F(GameControllerTest, FreshInstallPlaysTheFirstLevelAsLevelOne) {
    StartGame(3);
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_EQ(&GameController::RollerLevelDatabase(), database_.get());
    ExpectNumbers(0, 0);
    EXPECT_EQ(GameController::CoinsCount(), 0);
    EXPECT_EQ(GameController::KeysCount(), 0);
    EXPECT_FALSE(GameController::IsLevelComplete());
    // The store's first launch says so; nothing is wrong.
    for (const engine::LogLine& line : engine::Log::Captured())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(GameControllerTest, InOrderThroughTheDatabaseThenRandomNeverTheSameTwice) {
    StartGame(3);
    GameController::NextLevel();
    ExpectNumbers(1, 1);
    GameController::NextLevel();
    ExpectNumbers(2, 2);
    EXPECT_EQ(Prefs::GetString("settings_current_level_id"), "2");

    std::set<int> drawn;
    // Pairs of (level before, level after), to tell a random draw from walking round the database
    // in a circle, which gives only 0-1, 1-2 and 2-0.
    std::set<std::pair<int, int>> steps;
    int previous = 2;
    // After the call the level id equals `passed`, since it goes on counting while the index is
    // drawn from 0 to 2.
    for (int passed = 3; passed < 60; ++passed) {
        GameController::NextLevel();
        const int actual = GameController::ActualLevelId();
        ASSERT_GE(actual, 0);
        ASSERT_LT(actual, 3);
        ASSERT_NE(actual, previous) << "after " << passed << " levels";
        ExpectNumbers(passed, actual);
        drawn.insert(actual);
        steps.insert({previous, actual});
        previous = actual;
    }
    EXPECT_EQ(drawn.size(), 3u);
    // Drawn, not stepped: index 0 is also followed by index 2.
    EXPECT_TRUE(steps.count({0, 2}));
}

// The step out of the authored levels, with many seeds: one draw with one
// seed would pass a draw that may repeat the level just played.
TEST_F(GameControllerTest, TheFirstRandomLevelIsNeverTheLastAuthoredOneWhateverTheSeed) {
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        StartGame(3, seed);
        GameController::NextLevel();
        GameController::NextLevel();
        ExpectNumbers(2, 2);
        // Leaves only messages of the step into random levels for the check below.
        engine::Log::ClearCaptured();
        GameController::NextLevel();
        EXPECT_NE(GameController::ActualLevelId(), 2);
        ExpectNumbers(3, GameController::ActualLevelId());
        EXPECT_FALSE(engine::Log::CapturedContains("is outside the")) << "the stored index stays inside";
    }
}

TEST_F(GameControllerTest, NextLevelCreditsTheTalliesAndAReplayDropsThem) {
    StartGame(3);
    GameController::SetCoinsCollected(4);
    GameController::SetKeysCollected(1);
    GameController::NextLevel();
    EXPECT_EQ(GameController::CoinsCount(), 4);
    EXPECT_EQ(GameController::KeysCount(), 1);
    EXPECT_EQ(GameController::CoinsCollected(), 0);
    EXPECT_EQ(GameController::KeysCollected(), 0);

    // These 7 coins are to be dropped by the replay. The totals run 4 after the first level, still
    // 4 after the replay, then 6 with the 2 coins collected below.
    GameController::SetCoinsCollected(7);
    GameController::SetKeysCollected(1);
    // Discards the events so far, so that the first one read below belongs to the replay.
    Raised();
    GameController::ReplayLevel();
    ExpectNumbers(1, 1);
    // The board is cleared and said so before the level starts again.
    const auto events = Raised();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "replayed");
    EXPECT_EQ(events.back(), "started");
    EXPECT_EQ(Count("replayed", events), 1);
    EXPECT_EQ(GameController::CoinsCollected(), 0);
    EXPECT_EQ(GameController::KeysCollected(), 0);

    GameController::SetCoinsCollected(2);
    GameController::NextLevel();
    EXPECT_EQ(GameController::CoinsCount(), 6);
    EXPECT_EQ(GameController::KeysCount(), 1);
}

TEST_F(GameControllerTest, CreditsStopAtTheCapInsteadOfWrapping) {
    const int cap = GameSettingsPrefs::MAX_COUNTER;
    Stored(cap, 0);
    // Two below the cap with 5 collected would pass it by 3; the keys start at the cap itself, as
    // does the level id.
    stored["settings_coins_count"] = std::to_string(cap - 2);
    stored["settings_keys_count"] = std::to_string(cap);
    StartGame(3);
    GameController::SetCoinsCollected(5);
    GameController::SetKeysCollected(1);
    GameController::NextLevel();
    EXPECT_EQ(GameController::CoinsCount(), cap);
    EXPECT_EQ(GameController::KeysCount(), cap);
    EXPECT_EQ(GameController::CurrentLevelId(), cap);
    EXPECT_EQ(Prefs::GetString("settings_coins_count"), std::to_string(cap));
}

TEST_F(GameControllerTest, FinishLevelIsToldOnceAndCreditsNothing) {
    StartGame(3);
    GameController::SetCoinsCollected(3);
    Raised();
    GameController::FinishLevel(false);
    // Ignored because the level is already complete: no second event, and watchedAds keeps the
    // false of the first call.
    GameController::FinishLevel(true);  // a rewarded skip ending late
    EXPECT_TRUE(GameController::IsLevelComplete());
    EXPECT_EQ(Raised(), std::vector<std::string>{"finished"});
    EXPECT_FALSE(watchedAds);
    EXPECT_EQ(GameController::CoinsCount(), 0);

    GameController::NextLevel();
    EXPECT_FALSE(GameController::IsLevelComplete());
    EXPECT_EQ(GameController::CoinsCount(), 3);
}

TEST_F(GameControllerTest, AFinishedLevelIsSavedUntilNextAndTheTripledCoinsFollowIt) {
    StartGame(3);
    GameController::SetCoinsCollected(3);
    GameController::SetKeysCollected(1);
    EXPECT_FALSE(Prefs::HasKey(GameController::FINISHED_LEVEL_KEY));
    GameController::FinishLevel(false);
    // The record holds level id, coins and keys, in that order. Setting a tally after the finish
    // rewrites it, so a restart would not credit the same coins again.
    EXPECT_EQ(Prefs::GetString(GameController::FINISHED_LEVEL_KEY), "0 3 1");
    GameController::SetCoinsCollected(0);  // x3 credited them at once
    EXPECT_EQ(Prefs::GetString(GameController::FINISHED_LEVEL_KEY), "0 0 1");
    GameController::NextLevel();
    EXPECT_FALSE(Prefs::HasKey(GameController::FINISHED_LEVEL_KEY));
    EXPECT_EQ(GameController::KeysCount(), 1);
}

// What an earlier run left: the level it finished, credited at this start as NEXT would.
TEST_F(GameControllerTest, AStartCreditsAFinishedLevelLeftOpenOnceAndDropsABrokenOne) {
    struct Case {
        const char* stored;
        int current, coins, keys;  // after the start
        const char* log;
    };
    // Stored(1, 1) makes id 1 the level being played. "1 4 2" matches it, so 4 coins and 2 keys
    // are credited and the id moves to 2; the log counts from 1 and calls it level 2. "0 4 2" is
    // well formed but names another level. The rest have too few, too many, negative or
    // non-numeric fields, and leave id and totals as they were.
    const Case cases[] = {
        {"1 4 2", 2, 4, 2, "Level 2 was finished when the app ended"},
        {"0 4 2", 1, 0, 0, "Stored finished level 0 is not the level stored as played (1)"},
        {"1 4", 1, 0, 0, "Stored finished level '1 4' is damaged"},
        {"1 4 2 2", 1, 0, 0, "is damaged"},
        {"1 -4 2", 1, 0, 0, "is damaged"},
        {"one 4 2", 1, 0, 0, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Stored(1, 1);
        stored[GameController::FINISHED_LEVEL_KEY] = c.stored;
        engine::Log::ClearCaptured();
        StartGame(3);
        ExpectNumbers(c.current, c.current);
        EXPECT_EQ(GameController::CoinsCount(), c.coins);
        EXPECT_EQ(GameController::KeysCount(), c.keys);
        // Removed whether credited or rejected, otherwise the next start would handle the same
        // record again.
        EXPECT_FALSE(Prefs::HasKey(GameController::FINISHED_LEVEL_KEY));
        EXPECT_TRUE(engine::Log::CapturedContains(c.log));
    }
}

TEST_F(GameControllerTest, SkipLevelMidLevelAdvancesAndCredits) {
    StartGame(3);
    GameController::SetCoinsCollected(2);
    GameController::SetKeysCollected(1);
    // No FinishLevel comes first: a skip in mid-level credits the tallies just as NextLevel does.
    GameController::SkipLevel();
    ExpectNumbers(1, 1);
    EXPECT_EQ(GameController::CoinsCount(), 2);
    EXPECT_EQ(GameController::KeysCount(), 1);
}

TEST_F(GameControllerTest, DeveloperStepsBackAndToTheFirstLevel) {
    StartGame(3);
    GameController::SetCoinsCollected(5);
    GameController::PreviousLevelDev();  // at the first level: restarts it
    ExpectNumbers(0, 0);
    EXPECT_EQ(GameController::CoinsCollected(), 0);

    GameController::SetCoinsCollected(5);
    // The first call credits the 5 coins. Two steps go in order to index 2, and the other three
    // are random draws, which may end on 0.
    for (int i = 0; i < 5; ++i) GameController::NextLevel();
    while (GameController::ActualLevelId() == 0) GameController::NextLevel();  // an index to step back from
    const int from = GameController::ActualLevelId();
    ASSERT_GT(from, 0);
    GameController::PreviousLevelDev();
    // Both numbers become the index before the current one, whatever the id had grown to: at id 5
    // and index 2 the step gives 1 and 1. With the id back inside the database, the next level is
    // index 2 again.
    ExpectNumbers(from - 1, from - 1);
    GameController::NextLevel();  // in order again from there
    ExpectNumbers(from, from);

    const int coins = GameController::CoinsCount();
    GameController::FirstLevelDev();
    ExpectNumbers(0, 0);
    EXPECT_EQ(GameController::CoinsCount(), coins);
    EXPECT_GT(coins, 0);
}

TEST_F(GameControllerTest, AStoredIndexOutsideTheDatabaseIsBroughtBackInside) {
    // Index 9 doesn't exist but id 1 does, so the level at index 1 is taken. With id 7 below there
    // is no such level, so one is drawn.
    Stored(1, 9);
    StartGame(3);
    ExpectNumbers(1, 1);
    EXPECT_TRUE(engine::Log::CapturedContains("Stored level index 9 is outside the 3 levels"));

    // Past the end of the database as well: a random level.
    Stored(7, -2);
    engine::Log::ClearCaptured();
    StartGame(3);
    EXPECT_EQ(GameController::CurrentLevelId(), 7);
    const int actual = GameController::ActualLevelId();
    EXPECT_GE(actual, 0);
    EXPECT_LT(actual, 3);
    EXPECT_EQ(BoardLevel(), actual);
    // The replacement index is also written back to storage, so the next start finds a valid one.
    EXPECT_EQ(Prefs::GetString("settings_actual_level_id"), std::to_string(actual));
    EXPECT_TRUE(engine::Log::CapturedContains("Stored level index -2"));
}

TEST_F(GameControllerTest, ASingleLevelIsPlayedAgainAndAnEmptyDatabaseIsReported) {
    StartGame(1);
    // With one level there is no other to draw, so index 0 repeats while the id keeps counting.
    for (int passed = 1; passed <= 3; ++passed) {
        GameController::NextLevel();
        ExpectNumbers(passed, 0);
    }

    // With no levels, CurrentLevel() is null and BoardLevel() gives -1; NextLevel must leave it so
    // and log the reason.
    StartGame(0);
    EXPECT_EQ(BoardLevel(), -1);
    GameController::NextLevel();
    EXPECT_EQ(BoardLevel(), -1);
    EXPECT_TRUE(engine::Log::CapturedContains("no level to play"));
}

}  // namespace
