/*
 * Plays script files on the game's own levels and checks the advert state in their dumps: which
 * panel is open, what the screen beneath it shows and how long until the next interstitial. The
 * tests go by position in the dump list, so a dump added to or taken from a script file shifts the
 * indexes here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/app/ScriptRun.h"

namespace {

// A script of tests/app/scripts run on the shipped content (they play its
// first levels, as a player would run them), its dumps read back.
std::vector<nlohmann::json> RunScriptFile(const std::string& name) {
    // A file that does not open leaves the text empty; the callers' assertion on the number of
    // dumps then fails.
    std::ifstream in(std::string(ROLLER_SOURCE_DIR) + "/tests/app/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();
    std::ostringstream out, err;
    int status = 0;
    {
        // The inner scope destroys the session before the sink is reset, so whatever it logs while
        // shutting down still goes the way set for the run.
        app::GameSession session(app::SessionConfig{});
        status = app::RunScript(text.str(), session, out, err);
    }
    engine::Log::ResetSink();
    EXPECT_EQ(status, 0) << err.str();
    return Dumps(out.str());
}

// The middle dump is the unpaid case: the level is unfinished and skip is on offer again. In the
// last, 29.4 of the 30 seconds remain, which puts it about 0.6 s after the closing.
TEST(ScriptedAdvertsTest, TheSkipButtonsAdvertCompletesTheLevelOnlyWhenItPays) {
    const auto dumps = RunScriptFile("skip-advert.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["ads"]["rewarded_open"]);
    EXPECT_EQ(dumps[1]["ui"]["skip"], "shown");
    EXPECT_FALSE(dumps[1]["level"]["complete"]);
    EXPECT_TRUE(dumps[2]["level"]["complete"]);
    EXPECT_TRUE(dumps[2]["ui"]["level_complete"]["open"]);
    EXPECT_FALSE(dumps[2]["ads"]["rewarded_open"]);
    // Each close of a rewarded advert holds interstitials back for 30 s.
    EXPECT_NEAR(dumps[2]["ads"]["next_interstitial_in"].get<double>(), 29.4, 0.2);
}

TEST(ScriptedAdvertsTest, TheX3OfferShowsThePlaceholdersRewardedPanelAndTheScreenStays) {
    const auto dumps = RunScriptFile("x3-advert.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["ads"]["rewarded_open"]);
    for (const auto& d : dumps) EXPECT_TRUE(d["ui"]["level_complete"]["open"]);
    EXPECT_FALSE(dumps[1]["ads"]["rewarded_open"]);
    EXPECT_FALSE(dumps[2]["ads"]["rewarded_open"]);
}

TEST(ScriptedAdvertsTest, AnInterstitialFollowsNextOnlyFortySecondsIntoTheRun) {
    const auto dumps = RunScriptFile("interstitial.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0]["ads"]["interstitial_open"]);
    EXPECT_TRUE(dumps[0]["ads"]["banner_shown"]);
    EXPECT_TRUE(dumps[1]["ads"]["interstitial_open"]);
    // Ids count from 0, so the third level is already loaded while the advert is still open over
    // it.
    EXPECT_EQ(dumps[1]["level"]["current_level_id"], 2);
    EXPECT_FALSE(dumps[2]["ads"]["interstitial_open"]);
    EXPECT_NEAR(dumps[2]["ads"]["next_interstitial_in"].get<double>(), 30, 0.1);
}

}  // namespace
