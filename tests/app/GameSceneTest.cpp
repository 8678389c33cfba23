#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameScene.h"
#include "app/HeadlessHost.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(GameSceneTest, ContentWithoutAValidLevelStopsTheStartNamingTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("roller-content-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "levels.json") << R"({"levels": [{"rows": ["S#"]}]})";
    engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();

    app::Options options;
    options.contentDir = dir.string();
    EXPECT_EQ(app::LoadLevelContent(options), nullptr);
    const std::string path = (dir / "levels.json").string();
    EXPECT_TRUE(engine::Log::CapturedContains(path + ": level 0: 1 floor cell(s)"));
    EXPECT_TRUE(engine::Log::CapturedContains(path + ": no valid level; the game cannot start"));

    options.contentDir = (dir / "missing").string();
    EXPECT_EQ(app::LoadLevelContent(options), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains("cannot be opened"));
    engine::Log::ResetSink();
    fs::remove_all(dir);
}

TEST(GameSceneTest, ShippedContentStartsHeadless) {
    app::Options options;
    options.frames = 3;
    auto levels = app::LoadLevelContent(options);
    ASSERT_NE(levels, nullptr);
    EXPECT_GE(levels->LevelsAmount(), 100);
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(
                  options, [levels](engine::Scene& s) { app::BuildGameScene(s, levels); }, out),
              0);
    EXPECT_NE(out.str().find("3 frames"), std::string::npos) << out.str();
}

}  // namespace
