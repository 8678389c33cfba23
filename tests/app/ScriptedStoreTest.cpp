// The store's scripts of tests/app/scripts played on the shipped content,
// each run a fresh launch of the game through the headless driver over the
// same data directory: earning coins and buying a skin that a restart keeps,
// and the chest room from three keys to its close.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "tests/game/ScopedGameGlobals.h"

namespace {

using json = nlohmann::json;

// One launch of the game on the script with the data directory, seed 5, as
// `roller --headless --seed 5 --script FILE --data-dir DIR` plays it; its dumps.
std::vector<json> Play(const std::string& script, const std::string& dataDir) {
    std::ifstream in(ROLLER_SOURCE_DIR "/tests/app/scripts/" + script);
    std::stringstream text;
    text << in.rdbuf();
    // Declared ahead of the block below, so the globals outlast the session, which is destroyed
    // when that block closes.
    ScopedGameGlobals globals{5};
    std::ostringstream out, err;
    int status = -1;
    {
        // The block ends the launch before its output is parsed, so a second Play over the same
        // directory never meets a session that is still alive.
        app::SessionConfig config;
        config.seed = 5;
        config.dataDir = dataDir;
        app::GameSession session(config);
        // A session that is not ready gives an empty list, which the callers' ASSERT_EQ on the
        // number of dumps turns into a failure.
        if (!session.Ready()) return {};
        status = app::RunScript(text.str(), session, out, err);
    }
    // This check is not fatal: the dumps written before a script failed are still returned, and
    // the runner's error text is printed with the failure.
    EXPECT_EQ(status, 0) << err.str();
    std::vector<json> dumps;
    std::istringstream lines(out.str());
    // Each line of output must be one whole JSON document, because parse throws on anything else,
    // a blank line included.
    for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
    return dumps;
}

// The process id in the path keeps test programs running side by side apart. Tests within one
// program share the path, so it is emptied before and after each of them.
class ScriptedStoreTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("roller-store-script-" + std::to_string(::getpid()))).string();
};

TEST_F(ScriptedStoreTest, CoinsFromAnAdvertBuyABallSkinThatARestartKeepsOnTheBall) {
    const auto bought = Play("store-earn-and-buy.script", dir);
    ASSERT_EQ(bought.size(), 4u);
    EXPECT_EQ(bought[0]["coins_count"], 30);
    EXPECT_EQ(bought[0]["store"]["coins_text"], "30");
    EXPECT_TRUE(bought[1]["store"]["animation_running"]);
    EXPECT_EQ(bought[1]["coins_count"], 0) << "paid before the roulette";
    const json& after = bought[2]["store"];
    EXPECT_FALSE(after["animation_running"]);
    // The skin is read from the dump, not written down here, and then serves as the expected id in
    // the checks below and after the restart.
    const int skin = after["selected"]["ball"];
    EXPECT_NE(skin, 1);
    // The braces build a JSON array, so the order counts too: 1 and 101 first, then the skin just
    // bought.
    EXPECT_EQ(after["owned"], (json{1, 101, skin}));
    EXPECT_NE(bought[2]["ball"]["skin"], "classic-ball") << "worn at once";
    EXPECT_FALSE(bought[3]["store"]["open"]);
    EXPECT_EQ(bought[3]["ball"]["skin"], bought[2]["ball"]["skin"]);
    EXPECT_TRUE(std::filesystem::exists(dir + "/StoreData.dat"));

    // The same directory goes to a new session, which is what makes this a restart and not a first
    // launch.
    const auto restarted = Play("store-after-restart.script", dir);
    ASSERT_EQ(restarted.size(), 2u);
    EXPECT_EQ(restarted[0]["store"]["owned"], after["owned"]);
    EXPECT_EQ(restarted[0]["store"]["selected"]["ball"], skin);
    EXPECT_EQ(restarted[0]["ball"]["skin"], bought[2]["ball"]["skin"]) << "on the ball from the first frame";
    EXPECT_EQ(restarted[0]["coins_count"], 0);
    for (const json& cell : restarted[1]["store"]["cells"])
        EXPECT_EQ(cell["selected"], cell["id"] == skin) << cell.dump();
}

TEST_F(ScriptedStoreTest, ThreeKeysOpenTheChestRoomWhichIsPlayedToItsClose) {
    const auto dumps = Play("chest-room.script", dir);
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_EQ(dumps[0]["ui"]["level_complete"]["button_text"], "OPEN CHEST");
    const json& opened = dumps[1]["chest"];
    EXPECT_TRUE(opened["open"]);
    EXPECT_EQ(opened["keys_left"], 3);
    EXPECT_EQ(dumps[1]["keys_count"], 0) << "the keys are taken as the room opens";
    for (const json& chest : opened["chests"]) EXPECT_FALSE(chest["opened"]);

    const json& spent = dumps[2]["chest"];
    EXPECT_EQ(spent["keys_left"], 0);
    EXPECT_EQ(spent["chests"][8]["reward"], "prize") << "the first visit's last key wins the main prize";
    EXPECT_TRUE(spent["offer_shown"]);
    EXPECT_TRUE(spent["close_enabled"]);
    EXPECT_EQ(dumps[2]["store"]["owned"].size(), 3u);

    EXPECT_EQ(dumps[3]["chest"]["keys_left"], 3);
    EXPECT_FALSE(dumps[3]["chest"]["close_enabled"]);
    int opened_ = 0;
    // Each flag adds 0 or 1, so 6 means the three keys spent first and the three given by the
    // offer opened six different chests.
    for (const json& chest : dumps[4]["chest"]["chests"]) opened_ += chest["opened"].get<bool>();
    EXPECT_EQ(opened_, 6);
    EXPECT_TRUE(dumps[4]["chest"]["open"]);
    EXPECT_FALSE(dumps[5]["chest"]["open"]) << "closed 2.5 s after the last key";
    // Both sides are differences from the dump where the room opened, so the starting balance does
    // not matter: if the text went from 40 to 100, the balance must have grown by 60.
    EXPECT_EQ(dumps[5]["coins_count"].get<int>() - dumps[1]["coins_count"].get<int>(),
              std::stoi(dumps[5]["chest"]["coins_text"].get<std::string>()) -
                  std::stoi(opened["coins_text"].get<std::string>()))
        << "the player's balance grew by what the room showed";
}

}  // namespace
