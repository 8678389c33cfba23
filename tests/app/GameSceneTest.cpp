/*
 * Checks how the game starts from its content and data directories: unusable content must stop the
 * start with the file named in the log, and usable content must run. Some tests call the app
 * functions directly and read the captured log; others run the built roller program through the
 * shell and read its redirected output. Tests that write files use a temporary directory with the
 * process id in its name, so that runs side by side do not share one. The log sink is shared by
 * the whole process, so tests that switch it off put it back.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/GameScene.h"
#include "app/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/game/ScopedGameGlobals.h"

namespace {

namespace fs = std::filesystem;

TEST(GameSceneTest, ContentWithoutAValidLevelStopsTheStartNamingTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("roller-content-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The only floor cell is S itself, so the single level is rejected and none is left. The
    // unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(dir / "levels.json") << R"({"levels": [{"rows": ["S#"]}]})";
    // Captured lines can still be read without a sink, so the expected errors are checked without
    // being printed.
    engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();

    app::Options options;
    options.contentDir = dir.string();
    EXPECT_EQ(app::LoadLevelContent(options), nullptr);
    const std::string path = (dir / "levels.json").string();
    EXPECT_TRUE(engine::Log::CapturedContains(path + ": level 0: 1 floor cell(s)"));
    EXPECT_TRUE(engine::Log::CapturedContains(path + ": no valid level; the game cannot start"));

    // A missing file must fail in its own way, as unreadable and not as a file without valid
    // levels.
    options.contentDir = (dir / "missing").string();
    EXPECT_EQ(app::LoadLevelContent(options), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains("cannot be opened"));
    engine::Log::ResetSink();
    fs::remove_all(dir);
}

// The game starts with the skins that are usable and refuses to start without any.
TEST(GameSceneTest, ContentWithoutAUsableBallSkinStopsTheProgram) {
    const fs::path dir = fs::temp_directory_path() / ("roller-skins-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The levels are good ones, so the skins are left as the reason to stop. Overwriting copes
    // with a directory left by an earlier process with the same id.
    fs::copy_file(ROLLER_SOURCE_DIR "/content/levels.json", dir / "levels.json", fs::copy_options::overwrite_existing);
    // The splash template exists but "ball" does not, so the one skin is left out and no usable
    // skin remains.
    std::ofstream(dir / "skins.json") << R"({
      "templates": {"splash": {"components": {"ParticleEffect": {}}}},
      "ballSkins": {"lost": {"ballObject": "ball", "splashParticleObject": "splash"}}})";
    const std::string command = std::string(ROLLER_RUN_PREFIX) + ROLLER_BINARY_DIR +
                                "/app/roller --headless --frames 2 --content-dir " + dir.string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    // A crash would also give a non-zero result, so the printed messages are checked too, to show
    // that the program stopped for the expected reason.
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream out(dir / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    const std::string file = (dir / "skins.json").string();
    EXPECT_NE(printed.find(file + ": ballSkins.lost.ballObject: no usable template named \"ball\"; skin left out"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(file + ": no usable ball skin; the game cannot start"), std::string::npos) << printed;
    fs::remove_all(dir);
}

// The level file is read beside the others, but the log reads as if one
// file were read after another: levels first, and nothing after levels
// that cannot start.
TEST(GameSceneTest, ContentProblemsAreLoggedInTheOrderTheFilesAreRead) {
    const fs::path dir = fs::temp_directory_path() / ("roller-order-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Log::SetSink(nullptr);
    app::Options options;
    options.contentDir = dir.string();
    // Taking the captured lines also empties the capture, so each call returns just what was
    // logged since the one before.
    auto texts = [] {
        std::vector<std::string> out;
        for (const engine::LogLine& l : engine::Log::TakeCaptured()) out.push_back(l.text);
        return out;
    };

    // "S#" has one floor cell and is rejected, while "S.." has three and is accepted, so loading
    // logs one problem and goes on to the skins.
    std::ofstream(dir / "levels.json") << R"({"levels": [{"rows": ["S#"]}, {"rows": ["S.."]}]})";
    engine::Log::ClearCaptured();
    EXPECT_FALSE(app::PlayerSceneBuilder(options));  // no skins file
    std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("levels.json: level 0: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("skins.json"), std::string::npos) << lines[1];

    std::ofstream(dir / "levels.json") << R"({"levels": [{"rows": ["S#"]}]})";
    EXPECT_FALSE(app::PlayerSceneBuilder(options));
    lines = texts();
    // Exactly two lines, the rejected level and the refusal to start: the missing skins file must
    // not be mentioned, since the levels had already failed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("no valid level; the game cannot start"), std::string::npos) << lines[1];

    // What is read beside (the start-up's files) logs after all of the
    // scene's content, and not at all when the scene cannot start.
    int asides = 0;
    auto aside = [&] {
        ++asides;
        engine::Log::Warning("[Aside]: read");
    };
    EXPECT_FALSE(app::PlayerSceneBuilder(options, aside));
    EXPECT_EQ(asides, 0) << "no level: nothing else is read";
    std::ofstream(dir / "levels.json") << R"({"levels": [{"rows": ["S#"]}, {"rows": ["S.."]}]})";
    // Throws away the lines of the previous call, so that the check below sees only the next one.
    texts();
    EXPECT_FALSE(app::PlayerSceneBuilder(options, aside));
    // With a valid level the aside does run, but the missing skins still stop the scene, so its
    // warning must not appear in the log.
    EXPECT_EQ(asides, 1);
    for (const std::string& line : texts()) EXPECT_EQ(line.find("[Aside]"), std::string::npos) << line;
    // skip_existing keeps the two-level file written above and fills in the rest. The start now
    // succeeds, yet level 0 is still reported, ahead of the aside.
    fs::copy(ROLLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive | fs::copy_options::skip_existing);
    EXPECT_TRUE(app::PlayerSceneBuilder(options, aside));
    lines = texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("levels.json: level 0: "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "[Aside]: read");
    engine::Log::ResetSink();
    fs::remove_all(dir);
}

TEST(GameSceneTest, ShippedContentStartsHeadless) {
    ScopedGameGlobals globals;
    app::Options options;
    // The same number is looked for in the printed summary below, so the two must change together.
    options.frames = 3;
    auto levels = app::LoadLevelContent(options);
    ASSERT_NE(levels, nullptr);
    EXPECT_GE(levels->LevelsAmount(), 100);
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(
                  options, nullptr, [levels](engine::Scene& s) { app::BuildGameScene(s, levels); }, out),
              0);
    EXPECT_NE(out.str().find("3 frames"), std::string::npos) << out.str();
}

TEST(GameSceneTest, ProgressIsReadFromAndWrittenToTheDataDirectory) {
    const fs::path dir = fs::temp_directory_path() / ("roller-data-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "settings.txt").string();
    {
        // An earlier run on a longer level list left an index past its end.
        engine::KeyValueStore store(file);
        // Index 500 is the one out of range. After the run it is expected back as 5, while the
        // current level id and the 42 coins must come through unchanged.
        store.SetString("settings_current_level_id", "5");
        store.SetString("settings_actual_level_id", "500");
        store.SetString("settings_coins_count", "42");
        ASSERT_TRUE(store.Save());
    }
    const std::string command = std::string(ROLLER_RUN_PREFIX) + ROLLER_BINARY_DIR +
                                "/app/roller --headless --frames 2 --data-dir " + dir.string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    // The checks below read what this run wrote, so the test ends here if the program fails.
    ASSERT_EQ(std::system(command.c_str()), 0);

    // A new store is opened after the program has ended, so the values come from the file and not
    // from the memory of the first store.
    engine::KeyValueStore after(file);
    EXPECT_EQ(after.GetString("settings_actual_level_id"), "5");
    EXPECT_EQ(after.GetString("settings_current_level_id"), "5");
    EXPECT_EQ(after.GetString("settings_coins_count"), "42");
    std::ifstream out(dir / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find("Stored level index 500"), std::string::npos) << printed;
    fs::remove_all(dir);
}

}  // namespace
