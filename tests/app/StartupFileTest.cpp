/*
 * Checks how the start-up and advert settings are read from JSON, both from the shipped files and
 * from texts with deliberate mistakes. A parse returns settings together with a count of problems,
 * and the log names the place of each one, so the tests compare the result, the count and the
 * captured messages. A bad field falls back to its default while its neighbours are still read,
 * and an unusable start-up file gives the standard modules. The captured log is shared by the
 * whole program, so it is cleared before a parse whose messages are checked. Loaders for sounds,
 * data assets and adverts are plugged in through the content object, which must be filled before
 * the parse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/StartupFile.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsDataFile.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/DataAssetInitModule.h"
#include "framework/startup/TemplateInitModule.h"
#include "framework/tween/TweenInitModule.h"

using engine::Log;
using Zandrel::AdsData;
using Zandrel::AdvertisingModules;

namespace {

const std::string kContent = std::string(ROLLER_SOURCE_DIR) + "/content";

class StartupFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink(nullptr);
        // Messages left by an earlier test would otherwise satisfy, or spoil, the checks on the
        // captured log.
        Log::ClearCaptured();
        // Sounds are proven elsewhere; synthesising them here would only cost time.
        content.loadAudio = [this](const std::string& path) {
            // The path is kept so that a test can tell which audio file the start-up asked for,
            // and how often.
            audioPaths.push_back(path);
            return Zandrel::AudioContent{std::make_shared<Zandrel::AudioSettings>(), true};
        };
    }
    void TearDown() override { Log::ResetSink(); }

    // Gives null both for an index past the end and for a module of another type, so one check
    // proves the place and the type together. The pointer belongs to the settings and is good only
    // while they live.
    template <class T>
    T* ModuleAt(const Zandrel::ProjectInitSettings& s, size_t i) {
        return i < s.initModules.size() ? dynamic_cast<T*>(s.initModules[i].get()) : nullptr;
    }

    // Only the content root is set here. SetUp fills the audio loader, and a test adds the data
    // asset or advert loader it needs before parsing.
    app::StartupContent content{kContent, {}, {}, {}};
    std::vector<std::string> audioPaths;
};

TEST_F(StartupFileTest, TheShippedStartUpAndAdvertFilesReadWithoutAProblem) {
    const app::StartupFile file = app::LoadStartupSettings(kContent + "/startup.json", content);
    EXPECT_EQ(file.problems, 0);
    EXPECT_TRUE(Log::Captured().empty());
    const auto& s = *file.settings;
    ASSERT_TRUE(ModuleAt<Zandrel::TweenInitModule>(s, 0));
    ASSERT_TRUE(ModuleAt<Zandrel::AudioControllerInitModule>(s, 1));
    EXPECT_FALSE(ModuleAt<Zandrel::AudioControllerInitModule>(s, 1)->playRandomMusik);  // the scene starts the music
    // Comparing the whole list also proves that the audio file was asked for exactly once.
    EXPECT_EQ(audioPaths, std::vector<std::string>{kContent + "/audio.json"});
    auto* ads = ModuleAt<Zandrel::AdsManagerInitModule>(s, 2);
    // Both pointers are tested in one fatal check, since the lines below go through them.
    ASSERT_TRUE(ads && ads->settings);
    EXPECT_EQ(ads->settings->rewardedVideoType, AdvertisingModules::Dummy);
    EXPECT_FLOAT_EQ(ads->settings->adsFrequency.insterstitialFirstDelay, 120);
    EXPECT_EQ(ads->dummyCanvasTemplate, "Ads Dummy Canvas");

    const Zandrel::AdsDataFile adsFile = Zandrel::LoadAdsData(kContent + "/ads.json");
    EXPECT_EQ(adsFile.problems, 0);
    EXPECT_EQ(adsFile.settings->networkAContainer.androidUnits.rewardedVideoID, "roller-android-rewarded");
}

TEST_F(StartupFileTest, BadModulesAreLoggedWithTheirPlaceAndTheRestIsRead) {
    // Palette is the one asset that exists, so "Nothing" in the last module has to be reported.
    content.findDataAsset = [](const std::string& name) {
        return name == "Palette" ? std::make_shared<Zandrel::DataAsset>(name) : nullptr;
    };
    // Of the five entries, the unknown "Sparkles" and the bare 3 are left out and three modules
    // remain. Messages count places in the file while ModuleAt counts the modules kept, so
    // initModules[3] in the log is module 1 below and initModules[4] is module 2.
    const auto file = app::ParseStartupSettings(R"({"initModules": [
        {"type": "Tween", "tweensUpdateCount": "many", "enableSystemLogs": true},
        {"type": "Sparkles"},
        3,
        {"type": "Templates", "moduleName": "Overlays", "templates": ["Consent Window", 7]},
        {"type": "Data Assets", "initObjects": ["Palette", "Nothing"], "colour": 1}
    ]})",
                                               "startup.json", content);
    const char* expected[] = {
        "[Startup Content]: startup.json: initModules[0].tweensUpdateCount: expected a whole number, got \"many\"",
        "startup.json: initModules[1].type: \"Sparkles\" is not a module",
        "startup.json: initModules[2]: expected an object with a \"type\"; module left out",
        "startup.json: initModules[3].templates[1]: expected a name, got 7; kept as missing",
        "startup.json: initModules[4].colour: unknown field, ignored",
        "startup.json: initModules[4].initObjects[1]: no data asset named \"Nothing\"",
    };
    for (const char* line : expected) EXPECT_TRUE(Log::CapturedContains(line)) << line;
    // The count must match the list exactly, so a seventh problem, reported without being
    // expected, fails here even though every line above was found.
    EXPECT_EQ(file.problems, static_cast<int>(std::size(expected)));

    const auto& s = *file.settings;
    ASSERT_EQ(s.initModules.size(), 3u);
    // The text "many" is refused and the default of 300 stays, while the valid flag beside it in
    // the same object is still taken.
    EXPECT_EQ(ModuleAt<Zandrel::TweenInitModule>(s, 0)->tweensUpdateCount, 300);
    EXPECT_TRUE(ModuleAt<Zandrel::TweenInitModule>(s, 0)->enableSystemLogs);
    auto* templates = ModuleAt<Zandrel::TemplateInitModule>(s, 1);
    EXPECT_EQ(templates->moduleName, "Overlays");
    // The 7 becomes an empty name instead of being dropped, so the names after a bad one would
    // keep their positions.
    EXPECT_EQ(templates->templates, (std::vector<std::string>{"Consent Window", ""}));
    auto* assets = ModuleAt<Zandrel::DataAssetInitModule>(s, 2);
    ASSERT_EQ(assets->initObjects.size(), 2u);
    EXPECT_TRUE(assets->initObjects[0]);
    EXPECT_FALSE(assets->initObjects[1]);  // reported again when the start-up runs
}

TEST_F(StartupFileTest, AnUnusableFileGivesTheStandardModules) {
    // The standard modules include the advert manager, whose settings come from this loader.
    // Default data is enough, as only its presence is checked below.
    content.loadAds = [](const std::string&) { return std::make_shared<const AdsData>(); };
    // Three ways to be unusable: JSON that breaks off, a file without initModules, and a number
    // too large for a double, which ends near 1.8e308.
    for (const char* text : {"{\"initModules\": ", "{\"modules\": []}", "{\"initModules\": [1e400]}"}) {
        // Cleared on each pass, or the message from the first text would count for the other two.
        Log::ClearCaptured();
        const auto file = app::ParseStartupSettings(text, "startup.json", content);
        EXPECT_TRUE(Log::CapturedContains("startup.json: file: the standard start-up modules are used")) << text;
        ASSERT_EQ(file.settings->initModules.size(), 3u);
        EXPECT_TRUE(ModuleAt<Zandrel::TweenInitModule>(*file.settings, 0));
        EXPECT_TRUE(ModuleAt<Zandrel::AudioControllerInitModule>(*file.settings, 1));
        EXPECT_TRUE(ModuleAt<Zandrel::AdsManagerInitModule>(*file.settings, 2)->settings);
    }
}

// This test does not use the fixture, so it silences the log itself and has to restore the sink at
// its end.
TEST(AdsDataFileTest, BadFieldsKeepTheirDefaultsAndAreLoggedWithTheirPlace) {
    Log::SetSink(nullptr);
    Log::ClearCaptured();
    const auto file = Zandrel::ParseAdsData(R"({
        "bannerType": "Banner", "interstitialType": "NetworkA", "rewardedVideoType": 2,
        "adsFrequency": {"insterstitialFirstDelay": -3, "interstitialShowingDelay": 12},
        "gdprContainer": {"enableGDPR": "yes", "privacyLink": "https://roller.example/p"},
        "dummyContainer": {"bannerPosition": "Top"},
        "networkAContainer": {"simulation": {"loadFailRate": 2, "initDelay": 0}},
        "systemLog": true
    })",
                                            "ads.json");
    // Six of the fields are wrong. The others, such as interstitialShowingDelay and
    // bannerPosition, are valid and sit beside bad ones to show that a mistake does not spoil its
    // neighbours.
    const char* expected[] = {
        "[Ads Content]: ads.json: bannerType: \"Banner\" is not one of Disable, Dummy, NetworkA, NetworkB; kept Dummy",
        "ads.json: rewardedVideoType: 2 is not one of",
        "ads.json: adsFrequency.insterstitialFirstDelay: -3 is outside 0 to 86400; kept 40",
        "ads.json: gdprContainer.enableGDPR: expected true or false",
        "ads.json: networkAContainer.simulation.loadFailRate: 2 is outside 0 to 1",
        "ads.json: systemLog: unknown field, ignored",
    };
    for (const char* line : expected) EXPECT_TRUE(Log::CapturedContains(line)) << line;
    EXPECT_EQ(file.problems, static_cast<int>(std::size(expected)));
    const AdsData& s = *file.settings;
    EXPECT_EQ(s.bannerType, AdvertisingModules::Dummy);
    EXPECT_EQ(s.interstitialType, AdvertisingModules::NetworkA);
    // The refused -3 leaves the default of 40, while the 12 next to it is accepted.
    EXPECT_FLOAT_EQ(s.adsFrequency.insterstitialFirstDelay, 40);
    EXPECT_FLOAT_EQ(s.adsFrequency.interstitialShowingDelay, 12);
    EXPECT_FALSE(s.gdprContainer.enableGDPR);
    EXPECT_EQ(s.gdprContainer.privacyLink, "https://roller.example/p");
    EXPECT_EQ(s.dummyContainer.bannerPosition, Zandrel::BannerPosition::Top);
    EXPECT_FLOAT_EQ(s.networkAContainer.simulation.loadFailRate, 0);
    // Zero is a valid delay and was read from the text, whereas the zero failure rate above is the
    // default kept after 2 was refused.
    EXPECT_FLOAT_EQ(s.networkAContainer.simulation.initDelay, 0);

    Log::ClearCaptured();
    // A file that cannot be opened still gives settings that can be used, so a caller need not
    // treat it as a special case.
    const auto missing = Zandrel::LoadAdsData("/nonexistent/ads.json");
    EXPECT_TRUE(Log::CapturedContains("/nonexistent/ads.json: cannot be opened"));
    EXPECT_EQ(missing.settings->rewardedVideoType, AdvertisingModules::Dummy);  // the defaults, so adverts still work
    Log::ResetSink();
}

}  // namespace
