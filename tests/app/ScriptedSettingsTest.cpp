// The scripts of tests/app/scripts for the language and the accessibility
// settings, on the shipped content, each a fresh launch; a script run twice
// is switched on in one run and off in the other (its setting stored the
// other way before the start), so the two differ in that setting alone.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/locale/Strings.h"
#include "engine/ui/Text.h"
#include "tests/app/ScriptRun.h"

namespace {

std::vector<nlohmann::json> Play(const std::string& name, std::map<std::string, std::string> stored = {},
                                 std::vector<std::string> locales = {}) {
    std::ifstream in(std::string(ROLLER_SOURCE_DIR) + "/tests/app/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::ostringstream out, err;
    int status = 0;
    {
        app::SessionConfig config;
        config.storedSettings = std::move(stored);
        config.locales = std::move(locales);
        app::GameSession session(config);
        status = app::RunScript(text.str(), session, out, err);
    }
    engine::Strings::SetLanguage(engine::Strings::DEFAULT_LANGUAGE);
    engine::Text::SetSizeScale(1);
    EXPECT_EQ(status, 0) << err.str();
    return Dumps(out.str());
}

TEST(ScriptedSettingsTest, TheLanguageRowSwitchesEveryLabelAtOnce) {
    const auto dumps = Play("language.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0].contains("accessibility"));  // a first launch's dump as it always was
    EXPECT_EQ(dumps[0]["ui"]["level_text"], "LEVEL 1");
    EXPECT_EQ(dumps[1]["accessibility"]["language"], "de");
    EXPECT_EQ(dumps[1]["ui"]["level_text"], "STUFE 1");
    EXPECT_EQ(dumps[1]["ui"]["level_complete"]["button_text"], "WEITER");  // a closed screen too
    EXPECT_TRUE(dumps[2]["ui"]["level_complete"]["open"]);
    EXPECT_EQ(dumps[2]["ui"]["level_complete"]["title"], "STUFE 1");

    // From a Russian system the row moves on to the language after Russian.
    const auto fromRussian = Play("language.script", {}, {"ru_RU.UTF-8"});
    ASSERT_EQ(fromRussian.size(), 3u);
    EXPECT_EQ(fromRussian[0]["ui"]["level_text"], "УРОВЕНЬ 1");
    EXPECT_EQ(fromRussian[2]["accessibility"]["language"], "tr");
    EXPECT_EQ(fromRussian[2]["ui"]["level_complete"]["button_text"], "DEVAM");
}

TEST(ScriptedSettingsTest, ColourBlindModePatternsThePaintedCellsWhileItIsOn) {
    const auto dumps = Play("colour-blind.script");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["accessibility"]["colour_blind"]);
    EXPECT_TRUE(dumps[0]["accessibility"]["painted_pattern"]);
    EXPECT_FALSE(dumps[1]["accessibility"]["colour_blind"]);
    EXPECT_FALSE(dumps[1]["accessibility"]["painted_pattern"]);
}

TEST(ScriptedSettingsTest, ReducedMotionLeavesOutTheMotionAndKeepsEveryTiming) {
    const auto calm = Play("reduced-motion.script");
    const auto lively = Play("reduced-motion.script", {{"reduced_motion", "1"}});  // the tap turns it off
    ASSERT_EQ(calm.size(), 4u);
    ASSERT_EQ(lively.size(), 4u);
    for (size_t i = 0; i < calm.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(calm[i]["accessibility"]["reduced_motion"]);
        EXPECT_FALSE(lively[i]["accessibility"]["reduced_motion"]);
        // Play and its timing are the same frame for frame.
        for (const char* same : {"frame", "level", "ball", "coins_count", "keys_count"})
            EXPECT_EQ(calm[i][same], lively[i][same]) << same;
        EXPECT_EQ(calm[i]["ui"]["level_complete"]["open"], lively[i]["ui"]["level_complete"]["open"]);
        EXPECT_EQ(calm[i]["accessibility"]["wave_height"], 0.0);
        EXPECT_FALSE(calm[i]["accessibility"]["confetti"]);
    }
    EXPECT_TRUE(lively[0]["accessibility"]["confetti"]);
    EXPECT_GT(lively[0]["accessibility"]["wave_height"].get<double>(), 0.002);  // the swell of the last roll
    EXPECT_TRUE(calm[1]["ui"]["level_complete"]["open"]);
    // The ball met the wall: the view bumps with motion, and stays put without.
    EXPECT_NE(calm[3]["camera"], lively[3]["camera"]);
    EXPECT_EQ(calm[2]["camera"], calm[3]["camera"]);
}

TEST(ScriptedSettingsTest, LargerTextScalesEveryLabel) {
    const auto dumps = Play("large-text.script");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["accessibility"]["large_text"]);
    EXPECT_EQ(dumps[0]["accessibility"]["text_scale"], 1.25);
    EXPECT_EQ(dumps[1]["accessibility"]["text_scale"], 1.0);
}

}  // namespace
