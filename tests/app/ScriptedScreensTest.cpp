/*
 * Plays the small script levels through the screens around them and checks what the dumps say
 * about the HUD, the results, the settings window and the start overlay. Each test runs one script
 * in a single launch, then compares its dumps with one another, so a later dump depends on all the
 * steps before it. The dumps are picked by position, which means that a dump command added to a
 * script has to be matched by new indexes below it. The waits give windows time to open or close
 * before they are looked at.
 */
#include <gtest/gtest.h>

#include "tests/app/ScriptRun.h"

namespace {

// The first script level (right, then down), its level-complete screen,
// "NEXT", then the settings window opened and closed.
const char* kPlayAndGoOn =
    "dump\n"
    "swipe right\n"
    "until-idle\n"
    "dump\n"
    "swipe down\n"
    "until-idle\n"
    "wait 0.6\n"
    "dump\n"
    "tap NextButton\n"
    "dump\n"
    "tap SettingsButton\n"
    "wait 0.5\n"
    "dump\n"
    "tap SettingsCloseButton\n"
    "wait 0.5\n"
    "dump\n";

// The six dumps are, in order: the untouched board, the ball at the corner, the results, the
// second level, the settings window open and the same window closed. The dump after NEXT has no
// wait before it, so the new level and the credited coins have to be there as soon as the tap is
// done.
TEST(ScriptedScreensTest, AScriptPlaysALevelWatchesTheHudAndGoesOnThroughNext) {
    ScopedGameGlobals globals;
    const ScriptRun run = RunOnScriptLevels(globals, kPlayAndGoOn);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u);

    const auto& start = dumps[0]["ui"];
    EXPECT_EQ(start["level_text"], "LEVEL 1");
    EXPECT_EQ(start["current_level_text"], "1");
    EXPECT_EQ(start["next_level_text"], "2");
    // Nothing is painted by play yet, though the start cell already counts as painted: progress
    // leaves that cell out or it would not be 0.
    EXPECT_EQ(start["progress"], 0.0);
    EXPECT_EQ(start["replay"], "hidden");
    EXPECT_EQ(start["skip"], "hidden");
    EXPECT_EQ(start["store_button"], "shown");
    EXPECT_FALSE(start["level_complete"]["open"]);
    EXPECT_FALSE(start["settings_open"]);
    EXPECT_TRUE(dumps[0]["audio"]["played"].is_array());
    EXPECT_TRUE(dumps[0]["vibrations"].is_array());

    const auto& moved = dumps[1]["ui"];
    // Right paints 2 of the 4 cells that were left and stops at the corner, so the bar has to
    // stand strictly between its ends.
    EXPECT_GT(moved["progress"].get<double>(), 0.0);
    EXPECT_LT(moved["progress"].get<double>(), 1.0);
    EXPECT_EQ(moved["replay"], "shown");
    EXPECT_EQ(moved["skip"], "shown");
    EXPECT_EQ(moved["store_button"], "hidden");

    const auto& done = dumps[2]["ui"];
    EXPECT_TRUE(dumps[2]["level"]["complete"]);
    EXPECT_EQ(done["progress"], 1.0);
    EXPECT_EQ(done["keys_lit"], 1);  // the first level's key
    EXPECT_EQ(done["replay"], "hidden");
    EXPECT_EQ(done["store_button"], "shown");
    EXPECT_TRUE(done["level_complete"]["open"]);
    EXPECT_EQ(done["level_complete"]["title"], "LEVEL 1");
    EXPECT_EQ(done["level_complete"]["button_text"], "NEXT");
    const int coins = dumps[2]["coins_collected"];
    // Without at least one coin, the comparisons of the total before and after the screen closes
    // would hold even if nothing were credited.
    EXPECT_GT(coins, 0);
    EXPECT_EQ(dumps[2]["coins_count"], 0);  // credited only when the screen closes

    const auto& next = dumps[3];
    EXPECT_EQ(next["level"]["current_level_id"], 1);
    EXPECT_FALSE(next["level"]["complete"]);
    // The total was 0 on the results screen, so it now equals this level's coins exactly; a second
    // crediting would show here.
    EXPECT_EQ(next["coins_count"], coins);
    EXPECT_EQ(next["keys_count"], 1);
    EXPECT_EQ(next["ui"]["level_text"], "LEVEL 2");
    EXPECT_EQ(next["ui"]["current_level_text"], "2");
    EXPECT_EQ(next["ui"]["progress"], 0.0);
    EXPECT_FALSE(next["ui"]["level_complete"]["open"]);

    EXPECT_TRUE(dumps[4]["ui"]["settings_open"]);
    EXPECT_FALSE(dumps[5]["ui"]["settings_open"]);
}

// A player who swipes without tapping "TAP TO PLAY" never plays under the
// overlay, on this level or the next; a first swipe into a wall takes it
// away too.
TEST(ScriptedScreensTest, TheFirstSwipeTakesTheStartOverlayAway) {
    ScopedGameGlobals globals;
    // The start cell has a wall on its left, so the first swipe cannot move the ball. The second
    // goes along the corridor, and the last two steps finish the level and go on to the next one.
    const ScriptRun run = RunOnScriptLevels(globals,
                                            "dump\n"
                                            "swipe left\n"
                                            "wait 0.6\n"
                                            "dump\n"
                                            "swipe right\n"
                                            "wait 0.6\n"
                                            "dump\n"
                                            "swipe down\n"
                                            "until-idle\n"
                                            "wait 0.6\n"
                                            "tap NextButton\n"
                                            "wait 0.6\n"
                                            "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(dumps[0]["ui"]["start_overlay"]);
    // This compares the whole ball entry, its cell and its moving flag included, so the overlay's
    // going cannot be put down to a move.
    EXPECT_EQ(dumps[1]["ball"], dumps[0]["ball"]);  // the wall held it
    EXPECT_FALSE(dumps[1]["ui"]["start_overlay"]);
    EXPECT_FALSE(dumps[2]["ui"]["start_overlay"]);
    EXPECT_EQ(dumps[3]["level"]["current_level_id"], 1);
    // The overlay stays away on the new level although no swipe has been made there yet.
    EXPECT_FALSE(dumps[3]["ui"]["start_overlay"]);
}

// Esc on the results screen is its main button: the next level starts with
// the level's coins credited. On the bare board Esc opens the settings
// window and Esc again closes it.
TEST(ScriptedScreensTest, EscapeOnTheResultsGoesOnWithTheCoinsCredited) {
    ScopedGameGlobals globals;
    // The same key is pressed three times and its effect depends on what is open: the results,
    // then the bare board, then the settings window. The first press is dumped at once, as going
    // on takes no waiting, while the window gets half a second each way.
    const ScriptRun run = RunOnScriptLevels(globals,
                                            "swipe right\n"
                                            "until-idle\n"
                                            "swipe down\n"
                                            "until-idle\n"
                                            "wait 0.6\n"
                                            "dump\n"
                                            "key Escape\n"
                                            "dump\n"
                                            "key Escape\n"
                                            "wait 0.5\n"
                                            "dump\n"
                                            "key Escape\n"
                                            "wait 0.5\n"
                                            "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    ASSERT_TRUE(dumps[0]["ui"]["level_complete"]["open"]);
    const int coins = dumps[0]["coins_collected"];
    // This ends the test if no coin was collected, because the checks on the caption and the
    // credited total below would prove little with 0.
    ASSERT_GT(coins, 0);
    EXPECT_EQ(dumps[0]["ui"]["level_complete"]["coins_text"], "+" + std::to_string(coins));

    EXPECT_FALSE(dumps[1]["ui"]["level_complete"]["open"]);
    EXPECT_EQ(dumps[1]["level"]["current_level_id"], 1);
    EXPECT_EQ(dumps[1]["coins_count"], coins);
    // The HUD's own caption is checked as well as the stored total, so a credit that never reached
    // the screen would be noticed. It has no plus sign, unlike the one on the results: 3 coins
    // read "+3" there and "3" here.
    EXPECT_EQ(dumps[1]["ui"]["coins_text"], std::to_string(coins));

    EXPECT_TRUE(dumps[2]["ui"]["settings_open"]);
    EXPECT_FALSE(dumps[3]["ui"]["settings_open"]);
}

}  // namespace
