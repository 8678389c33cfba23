/*
 * Runs whole scripts and the autoplayer against real game sessions without a window, and judges
 * them by exit status, printed dumps and error text. Most script tests go through
 * RunOnScriptLevels, which starts a fresh session on two small levels; others build their own
 * session to add widgets or stored settings, or call RunHeadless to cover files and relaunches.
 * Status 0 means the script ran through, 1 that an expectation failed, and 2 that a line could not
 * be carried out. Game state is partly global, so the fixture holds the scoped globals, and runs
 * that are compared start with NewRun on the same seed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Autoplay.h"
#include "app/GameScene.h"
#include "app/HeadlessHost.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/UIStateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "tests/app/ScriptRun.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    // Built anew for each test, as gtest makes a new fixture object every time.
    ScopedGameGlobals globals;
};

// The first script level: right, then down paints it all.
const char* kPlayFirstLevel =
    "dump\n"
    "swipe right   # along the top corridor\n"
    "until-idle\n"
    "dump\n"
    "swipe down\n"
    "frames 10\n"
    "until-idle\n"
    "wait 0.25\n"
    "dump\n"
    "quit\n"
    "dump\n";

TEST_F(ScriptRunnerTest, PlaysALevelAndDumpsTheSameEveryTime) {
    const ScriptRun first = RunOnScriptLevels(globals, kPlayFirstLevel);
    ASSERT_EQ(first.status, 0) << first.err;
    // Both runs use the default seed and the whole output is compared, so a single value that
    // varies between runs in one process fails here.
    EXPECT_EQ(RunOnScriptLevels(globals, kPlayFirstLevel).out, first.out);

    const auto dumps = Dumps(first.out);
    ASSERT_EQ(dumps.size(), 3u);  // nothing after quit
    const auto& start = dumps[0];
    // The dump is the script's first command, and the frame counter already stands at 1.
    EXPECT_EQ(start["frame"], 1);
    EXPECT_EQ(start["level"]["current_level_id"], 0);
    EXPECT_EQ(start["level"]["size"], nlohmann::json::parse("[5,5]"));
    EXPECT_EQ(start["level"]["floor"], 5);
    // The floor has five cells, three along the top corridor and two below its right end. The
    // start cell counts as painted, which leaves four.
    EXPECT_EQ(start["level"]["unpainted"], 4);
    // Cells are column and row with rows counted from the bottom: the start is in the second of
    // five text rows, so its y is 3, and the corridor's lower end is [3,1].
    EXPECT_EQ(start["ball"]["cell"], nlohmann::json::parse("[1,3]"));
    EXPECT_FALSE(start["ball"]["moving"]);
    EXPECT_EQ(start["coins_on_board"].size(), 3u);  // the first level: a coin or the key on every free cell
    EXPECT_TRUE(start["key_on_board"].is_array());
    EXPECT_TRUE(start["camera"]["ortho_size"].is_number());
    EXPECT_TRUE(start["log"].is_array());

    const auto& end = dumps[2];
    EXPECT_EQ(end["level"]["unpainted"], 0);
    EXPECT_TRUE(end["level"]["complete"]);
    EXPECT_EQ(end["ball"]["cell"], nlohmann::json::parse("[3,1]"));
    EXPECT_EQ(end["coins_collected"], 3);
    EXPECT_EQ(end["keys_collected"], 1);
    EXPECT_TRUE(end["coins_on_board"].empty());
    EXPECT_TRUE(end["key_on_board"].is_null());
    EXPECT_GT(end["time"].template get<double>(), dumps[1]["time"].template get<double>());
}

TEST_F(ScriptRunnerTest, TheHostRunsAScriptFileWithADataDirectoryTheSameEveryTime) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("roller-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "play.txt") << kPlayFirstLevel;
    app::Options options;
    options.headless = true;
    options.seed = 9;
    options.script = (dir / "play.txt").string();
    options.dataDir = (dir / "data").string();
    auto run = [&] {
        globals.NewRun(options.seed);
        fs::remove_all(dir / "data");  // the same directory, as it was before the first run
        std::ostringstream out;
        // No scene builder is passed, so this run does not use the small script levels; that is
        // why only the number of dumps is checked and not their contents.
        const int status = app::RunHeadless(options, nullptr, {}, out);
        return std::pair{status, out.str()};
    };
    const auto first = run();
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(Dumps(first.second).size(), 3u);
    // Compares status and text together, as run returns them as a pair.
    EXPECT_EQ(run(), first);
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.txt"));
    fs::remove_all(dir);
}

TEST_F(ScriptRunnerTest, TapPressesAWidgetWhereAFingerWould) {
    app::GameSession session;
    engine::Scene& scene = session.Scene();
    engine::SceneObject* canvas = scene.CreateObject("Probe Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* button = scene.CreateObject("Probe Button", canvas);
    engine::RectTransform::Of(*button).SetAnchoredPosition({100, -200});
    button->AddComponent<engine::Image>();
    int clicks = 0;
    button->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    std::ostringstream out, err;
    // Two taps in one script must give two clicks, so the first has to be fully released before
    // the second begins.
    EXPECT_EQ(app::RunScript("tap Probe Button\ntap Probe Button\n", session, out, err), 0) << err.str();
    EXPECT_EQ(clicks, 2);
    // Covered by another widget, it takes nothing.
    engine::SceneObject* cover = scene.CreateObject("Cover", canvas);
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas. It
    // has an Image but no Button, and that is enough to take the tap.
    engine::RectTransform::Of(*cover).SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(*cover).SetSizeDelta({0, 0});
    cover->AddComponent<engine::Image>();
    // A tap that lands on another widget is not a script error: the status stays 0 and only the
    // click is missing.
    EXPECT_EQ(app::RunScript("tap Probe Button\n", session, out, err), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheRunWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // A parse error stops the run before it starts; a bad argument found while running stops it there.
    const Case cases[] = {
        {"dump\nswipe upward\n", "script line 2: bad direction 'upward'"},
        {"frames 2\n\ntap NoSuchButton\ndump\n", "script line 3: no scene object named 'NoSuchButton'"},
        {"key Hyper\n", "script line 1: unknown key 'Hyper'"},
    };
    for (const Case& c : cases) {
        const ScriptRun run = RunOnScriptLevels(globals, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        // The first script has its dump before the bad line, so empty output shows that the whole
        // text is parsed before anything runs. The second has it after the failing tap, so there
        // it shows that the run stopped.
        EXPECT_TRUE(run.out.empty()) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

TEST_F(ScriptRunnerTest, AnExpectationThatFailsStopsTheRunWithStatusOneAndWhatWasFound) {
    // A number in a path picks an array element, so level.size.1 is the second 5 of [5,5]. The
    // word has looks for an element in an array and for a part of a string, and a value starting
    // with a dollar sign is read from another field.
    const ScriptRun held = RunOnScriptLevels(globals,
                                             "expect level.size [5,5]\n"
                                             "expect level.size.1 5\n"
                                             "expect coins_on_board has [3,2]\n"
                                             "expect ui.level_text has \"LEVEL\"\n"
                                             "expect level.floor not 4\n"
                                             "expect keys_count $coins_count\n"
                                             "dump\n");
    EXPECT_EQ(held.status, 0) << held.err;
    ASSERT_EQ(Dumps(held.out).size(), 1u);
    EXPECT_FALSE(Dumps(held.out).front()["log"].empty()) << "an expectation leaves the log lines to the dump";

    const ScriptRun failed = RunOnScriptLevels(globals, "frames 1\nexpect level.floor 6\ndump\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.out.empty());
    EXPECT_NE(failed.err.find("script line 2: expected level.floor to be 6, found 5"), std::string::npos) << failed.err;
    // A field the dump lacks meets no expectation, not even `not`.
    const ScriptRun missing = RunOnScriptLevels(globals, "expect level.weather not 1\n");
    EXPECT_NE(missing.err.find("script line 1: expected level.weather not to be 1, found no such field"),
              std::string::npos)
        << missing.err;
    // Relaunching needs a host that can build another session, as RunHeadless does; RunScript was
    // handed a finished one here.
    EXPECT_EQ(RunOnScriptLevels(globals, "restart\n").status, 2) << "a session of its own cannot be launched again";
}

// Coins and the level reach the settings file within the frame they change,
// so a launch after a quit and one after a kill both find them.
TEST_F(ScriptRunnerTest, ALaunchAfterAQuitOrAKillStartsAfreshOnTheSameDataDirectory) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("roller-relaunch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto play = [&](const std::string& ending) {
        // Without this the second call would start from the first one's saved coins and level, and
        // its count of 3 would no longer hold.
        fs::remove_all(dir / "data");
        // The same two expectations stand before and after the ending, so they prove that the
        // values were reached and then survived the relaunch.
        std::ofstream(dir / "play.txt") << "swipe right\nuntil-idle\nswipe down\nuntil-idle\nwait 0.6\n"
                                           "tap NextButton\nexpect coins_count 3\nexpect level.current_level_id 1\n"
                                        << ending << "\nexpect coins_count 3\nexpect level.current_level_id 1\n"
                                        << "dump\n";
        app::Options options;
        options.headless = true;
        options.script = (dir / "play.txt").string();
        options.dataDir = (dir / "data").string();
        globals.NewRun(1);
        std::ostringstream out;
        // The builder makes the scene on the script levels, where right and then down finishes the
        // first level with three coins.
        const int status = app::RunHeadless(options, nullptr, [](engine::Scene& scene) {
            app::BuildGameScene(scene, ScriptLevels());
        }, out);
        EXPECT_EQ(status, 0) << ending;
        const auto dumps = Dumps(out.str());
        // With no dumps this returns a null value, so the caller's comparison fails instead of
        // back() being called on an empty list.
        return dumps.empty() ? nlohmann::json() : dumps.back();
    };
    EXPECT_EQ(play("restart")["frame"], 1) << "a fresh launch";
    EXPECT_EQ(play("kill")["frame"], 1);
    fs::remove_all(dir);
}

TEST_F(ScriptRunnerTest, ADumpQuotingStoredTextThatIsNotUtf8StillPrintsJson) {
    app::SessionConfig config;
    // These two bytes never occur in valid UTF-8, and the JSON library throws by default when
    // asked to print such a string.
    config.storedSettings["settings_coins_count"] = "\xff\xfe";  // logged as damaged when read
    app::GameSession session(config);
    std::ostringstream out, err;
    ASSERT_EQ(app::RunScript("dump\n", session, out, err), 0) << err.str();
    ASSERT_EQ(Dumps(out.str()).size(), 1u);
    // The log line holds one backslash before each byte code, and JSON escaping doubles it.
    EXPECT_NE(out.str().find(R"(\\xFF\\xFE)"), std::string::npos) << "the log line spells the bytes out";
}

TEST_F(ScriptRunnerTest, EachVibrationIsDumpedOnceAndALongRunKeepsOnlyTheLatest) {
    auto platform = std::make_shared<engine::HeadlessPlatform>();
    engine::Platform::SetCurrent(platform);
    // The caller keeps this mark of what was already dumped; DumpVibrations moves it on, so the
    // second call finds nothing new.
    std::size_t seen = 0;
    platform->Vibrate(25);
    EXPECT_EQ(app::DumpVibrations(seen), nlohmann::ordered_json::parse("[25]"));
    EXPECT_TRUE(app::DumpVibrations(seen).empty());
    const auto kept = static_cast<int64_t>(engine::HeadlessPlatform::RECORDS_KEPT);
    for (int64_t ms = 1; ms <= kept + 3; ++ms) platform->Vibrate(ms);
    const auto dumped = app::DumpVibrations(seen);
    ASSERT_EQ(dumped.size(), engine::HeadlessPlatform::RECORDS_KEPT);
    // Together with the first 25 there were four more vibrations than are kept, so 25, 1, 2 and 3
    // are gone and 4 is the oldest left.
    EXPECT_EQ(dumped.front(), 4);
    EXPECT_EQ(dumped.back(), kept + 3);
    // The current platform is global and would otherwise outlast this test.
    engine::Platform::SetCurrent(nullptr);
}

TEST_F(ScriptRunnerTest, AutoplayCompletesLevelsThroughSwipes) {
    app::GameSession session;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunAutoplay(3, session, out, err), 0) << err.str();
    EXPECT_EQ(out.str().substr(0, 8), "level 1:");
    // The leading newline ties the match to the start of a line.
    EXPECT_NE(out.str().find("\nlevel 3: "), std::string::npos) << out.str();
    int lines = 0;
    for (char c : out.str()) lines += c == '\n';
    EXPECT_EQ(lines, 3);
}

TEST_F(ScriptRunnerTest, AutoplayPlaysTheChestRoomThatOpenChestBringsUp) {
    app::GameSession session;
    GameController::SetKeysCount(3);  // the first level ends on "OPEN CHEST"
    std::ostringstream out, err;
    EXPECT_EQ(app::RunAutoplay(2, session, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\nlevel 2: "), std::string::npos) << out.str();
    // The room must be closed again and the three keys spent.
    EXPECT_FALSE(Zandrel::UI::ChestRoomController::IsChestRoomOpened());
    EXPECT_EQ(GameController::KeysCount(), 0);
}

}  // namespace
