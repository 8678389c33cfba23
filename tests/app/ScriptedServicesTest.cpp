/*
 * Plays script files on the shipped levels and checks how adverts, consent and settings appear in
 * the dumps. RunScriptFile reads a script, runs it in a session of its own and returns one JSON
 * value per dump. The tests then index those values by position, so the order and number of dump
 * commands in a script are part of what its test relies on. Each test asserts the number first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioSettings.h"
#include "tests/app/ScriptRun.h"

namespace {

// A script of tests/app/scripts run on the shipped content (they play its
// first levels, as a player would run them), its dumps read back.
std::vector<nlohmann::json> RunScriptFile(const std::string& name, bool requireConsent = false) {
    // If the file cannot be opened the text stays empty, no dumps come back, and the caller's size
    // check fails.
    std::ifstream in(std::string(ROLLER_SOURCE_DIR) + "/tests/app/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    // The log sink is shared by the whole process, so it is changed only for the run and reset
    // once the session is gone.
    engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();
    std::ostringstream out, err;
    int status = 0;
    {
        app::SessionConfig config;
        config.requireConsent = requireConsent;
        // Silent sounds: the column's sound and vibration switches need an audio service.
        auto sounds = std::make_shared<Zandrel::AudioSettings>();
        sounds->sounds.buttonSound = engine::AudioClip::Silent("button", 0.05);
        config.audio = sounds;
        app::GameSession session(config);
        status = app::RunScript(text.str(), session, out, err);
    }
    engine::Log::ResetSink();
    // This has to be EXPECT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(status, 0) << err.str();
    return Dumps(out.str());
}

TEST(ScriptedServicesTest, TheSkipButtonsAdvertCompletesTheLevelOnlyWhenItPays) {
    const auto dumps = RunScriptFile("skip-advert.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["ads"]["rewarded_open"]);
    EXPECT_EQ(dumps[1]["ui"]["skip"], "shown");
    // The first advert was closed without paying, so the level stays unfinished and the skip
    // button is back for another try.
    EXPECT_FALSE(dumps[1]["level"]["complete"]);
    EXPECT_TRUE(dumps[2]["level"]["complete"]);
    EXPECT_TRUE(dumps[2]["ui"]["level_complete"]["open"]);
    EXPECT_FALSE(dumps[2]["ads"]["rewarded_open"]);
    // Each close of a rewarded advert holds interstitials back for a minute.
    EXPECT_NEAR(dumps[2]["ads"]["next_interstitial_in"].get<double>(), 59.4, 0.2);
}

TEST(ScriptedServicesTest, TheX3OfferShowsThePlaceholdersRewardedPanelAndTheScreenStays) {
    const auto dumps = RunScriptFile("x3-advert.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["ads"]["rewarded_open"]);
    for (const auto& d : dumps) EXPECT_TRUE(d["ui"]["level_complete"]["open"]);
    EXPECT_FALSE(dumps[1]["ads"]["rewarded_open"]);
    EXPECT_FALSE(dumps[2]["ads"]["rewarded_open"]);
}

TEST(ScriptedServicesTest, AnInterstitialFollowsNextOnlyTwoMinutesIntoTheRunAndThenAMinuteApart) {
    const auto dumps = RunScriptFile("interstitial.script");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0]["ads"]["interstitial_open"]);
    EXPECT_TRUE(dumps[0]["ads"]["banner_shown"]);
    EXPECT_TRUE(dumps[1]["ads"]["interstitial_open"]);
    // The next level is already current while the advert is open over it.
    EXPECT_EQ(dumps[1]["level"]["current_level_id"], 2);
    EXPECT_FALSE(dumps[2]["ads"]["interstitial_open"]);
    EXPECT_NEAR(dumps[2]["ads"]["next_interstitial_in"].get<double>(), 60, 0.1);
}

TEST(ScriptedServicesTest, WithConsentRequiredNothingIsSetUpUntilThePlayerAnswers) {
    const auto dumps = RunScriptFile("consent.script", true);
    ASSERT_EQ(dumps.size(), 4u);
    // Whole objects are compared, so an extra or missing key fails as well.
    EXPECT_EQ(dumps[0]["consent"], (nlohmann::json{{"open", true}, {"state", "unanswered"}}));
    // The module is listed but not set up; the answer turns its value to true.
    EXPECT_EQ(dumps[0]["ads"]["modules"], (nlohmann::json{{"Dummy", false}}));
    EXPECT_FALSE(dumps[0]["ads"]["first_ads_loaded"]);
    EXPECT_FALSE(dumps[0]["ads"]["banner_shown"]);

    EXPECT_EQ(dumps[1]["consent"], (nlohmann::json{{"open", false}, {"state", "given"}}));
    EXPECT_EQ(dumps[1]["ads"]["modules"], (nlohmann::json{{"Dummy", true}}));
    EXPECT_TRUE(dumps[1]["ads"]["first_ads_loaded"]);
    EXPECT_TRUE(dumps[1]["ads"]["banner_shown"]);

    // This button is present only when consent is required, and it comes last. It lets a given
    // consent be changed to the refusal seen in the next dump.
    EXPECT_EQ(dumps[2]["settings_panel"]["buttons"].back(), "SettingsPanelConsentButton");
    EXPECT_EQ(dumps[3]["consent"], (nlohmann::json{{"open", false}, {"state", "refused"}}));
    // Refusing consent does not take the banner away.
    EXPECT_TRUE(dumps[3]["ads"]["banner_shown"]);
}

TEST(ScriptedServicesTest, TheColumnAndTheWindowShowTheSameSettingsAndAMoveClosesTheColumn) {
    const auto dumps = RunScriptFile("settings-column.script");
    ASSERT_EQ(dumps.size(), 5u);
    // Compared as an array, so the order of the buttons matters too.
    const nlohmann::json fourButtons = {"SettingsPanelSoundButton", "SettingsPanelVibrationButton",
                                        "SettingsPanelPrivacyButton", "SettingsPanelTermsButton"};
    EXPECT_TRUE(dumps[0]["settings_panel"]["open"]);
    EXPECT_EQ(dumps[0]["settings_panel"]["buttons"], fourButtons);  // no consent button: consent is not required
    EXPECT_FALSE(dumps[1]["ui"]["settings_switches"]["sound"]);
    EXPECT_TRUE(dumps[1]["ui"]["settings_switches"]["vibration"]);
    // The sound, seen off in the window one dump earlier, is also off in the column, so both views
    // show one stored setting.
    EXPECT_FALSE(dumps[2]["settings_panel"]["switches"]["SettingsPanelVibrationButton"]);
    EXPECT_FALSE(dumps[2]["settings_panel"]["switches"]["SettingsPanelSoundButton"]);
    // The column counts as closed as soon as it starts to fold away; its buttons are gone by the
    // last dump.
    EXPECT_FALSE(dumps[3]["settings_panel"]["open"]);
    EXPECT_TRUE(dumps[3]["settings_panel"]["animating"]);
    EXPECT_EQ(dumps[4]["settings_panel"]["buttons"], nlohmann::json::array());
}

}  // namespace
