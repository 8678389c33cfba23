/*
 * Runs the skin tool's scatter and check commands in-process on a small skins file and judges them
 * by exit code, captured output and the text left on disk. The fixture writes a fresh file for
 * each of its tests, Run hands the arguments to the tool, and Text reads the file back for exact
 * comparison. The last test needs no file: it passes parsed JSON straight to the layout function
 * and compares the resulting string.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "tools/skins/JsonLayout.h"
#include "tools/skins/SkinTool.h"

namespace {

namespace fs = std::filesystem;

// One ball skin and one environment whose props are still to be scattered.
const char* kFile = R"({
  "templates": {
    "ball": {"mesh": "sphere", "components": {"BallSkin": {"shouldRotate": true}}},
    "splash": {"components": {"ParticleEffect": {"count": 4}}},
    "tree": {"mesh": "cone", "tint": "#208040"},
    "stone": {"mesh": "low-sphere", "tint": "#808080"}
  },
  "ballSkins": {
    "plain": {"ballObject": "ball", "splashParticleObject": "splash", "paintedCellColor": "#ff3366",
              "floorColor": "#f0f0f0", "wallColor": "#303060", "topColor": "#404070", "backgroundColor": "#a0c0f0",
              "backgroundGradient": [{"time": 0, "color": "#a0c0f0"}, {"time": 1, "color": "#5070c0"}]}
  },
  "environments": {
    "garden": {
      "children": [{"name": "Left", "children": [{"name": "Left Props"}]}, {"name": "Top"}, {"name": "Right"},
                   {"name": "Bottom"}],
      "components": {"EnvironmentSkin": {
        "leftEnvironment": "Left", "topEnvironment": "Top", "rightEnvironment": "Right", "bottomEnvironment": "Bottom",
        "leftPropParent": "Left Props", "rightPropParent": "Right", "topPropParent": "Top", "bottomPropParent": "Bottom",
        "bigPropObjects": [{"prop": "tree", "scale": 2}], "smallPropObjects": [{"prop": "stone", "scale": 0.5}],
        "bigPropAmountMinMax": [2, 4], "smallPropAmountMinMax": [3, 3]}}
    }
  }
})";

class SkinToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Paired with ResetSink in TearDown, so the changed sink does not outlast the test.
        engine::Log::SetSink(nullptr);
        // The process id keeps test processes running side by side apart, and the test name keeps
        // the tests of one process apart.
        dir_ = fs::temp_directory_path() / ("roller-skins-tool-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "skins.json").string();
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the tool opens the file.
        std::ofstream(path_) << kFile;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        // Templates are reached through static calls, so any left registered would still be there
        // for the next test.
        engine::Templates::Clear();
        engine::Log::ResetSink();
    }
    // Empties both streams first, so a check on out_ or err_ sees the latest command alone. In
    // these tests 0 means done and 1 means refused.
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunSkinTool(args, out_, err_);
    }
    std::string Text() const {
        std::ifstream in(path_);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string path_;
    std::ostringstream out_, err_;
};

TEST_F(SkinToolTest, ScatterStoresTheSeededPropsInTheFile) {
    ASSERT_EQ(Run({"scatter", path_, "garden", "--seed", "3"}), 0) << err_.str();
    // Kept as raw text, since the later runs are compared with it character by character, layout
    // included.
    const std::string first = Text();
    const auto doc = nlohmann::json::parse(first);
    const auto& stored = doc["environments"]["garden"]["components"]["EnvironmentSkin"];
    // 2 or 3 big props and exactly 3 small ones on each of the four sides.
    EXPECT_GE(stored["bigProp"].size(), 8u);
    // The upper end of [2, 4] is left out: at most 3 big props on each of 4 sides gives 12. Equal
    // ends still count, so [3, 3] gives 3 a side, again 12.
    EXPECT_LE(stored["bigProp"].size(), 12u);
    EXPECT_EQ(stored["smallProp"].size(), 12u);
    const auto& prop = stored["bigProp"][0];
    EXPECT_EQ(prop["prop"], "tree");
    EXPECT_EQ(prop["parent"], "Left Props");
    // JSON numbers compare by value, so -180 matches whether the file holds it as an integer or as
    // a decimal.
    EXPECT_EQ(prop["rotation"], nlohmann::json::parse("[0, -180, 0]"));
    // The single scale 2 of the tree entry is spread over all three axes.
    EXPECT_EQ(prop["scale"], nlohmann::json::parse("[2, 2, 2]"));
    // The rest of the file is untouched, and it is still a good skins file.
    EXPECT_EQ(doc["ballSkins"]["plain"]["wallColor"], "#303060");
    // Run replaces the captured output, but stored points into the parsed doc, so its count can
    // still be used for the expected message.
    EXPECT_EQ(Run({"check", path_}), 0) << err_.str();
    EXPECT_NE(out_.str().find("environment garden: " + std::to_string(stored["bigProp"].size()) + " big and 12 small"),
              std::string::npos)
        << out_.str();

    // The same seed places the same props again, replacing the old ones; another seed others.
    ASSERT_EQ(Run({"scatter", path_, "garden", "--seed", "3"}), 0) << err_.str();
    // Equal text also shows that the old props were dropped: had they been kept, the lists would
    // now be twice as long.
    EXPECT_EQ(Text(), first);
    ASSERT_EQ(Run({"scatter", path_, "garden", "--seed", "4"}), 0) << err_.str();
    EXPECT_NE(Text(), first);
}

// Covers two refusals: an environment name the file lacks, and a file that already has an error
// elsewhere, here in a template's mesh name.
TEST_F(SkinToolTest, RefusesWithoutTouchingTheFile) {
    EXPECT_EQ(Run({"scatter", path_, "moon", "--seed", "1"}), 1);
    EXPECT_NE(err_.str().find("no environment named \"moon\""), std::string::npos) << err_.str();

    std::string broken = kFile;
    // 12 is the length of low-sphere, 10 characters, plus its two quotes, so the replacement
    // leaves valid JSON with an unknown mesh.
    broken.replace(broken.find("\"low-sphere\""), 12, "\"boulder\"");
    std::ofstream(path_) << broken;
    EXPECT_EQ(Run({"scatter", path_, "garden", "--seed", "1"}), 1);
    EXPECT_NE(err_.str().find("fix them first"), std::string::npos) << err_.str();
    // Compared with the broken text, not kFile, because that is what the tool was given.
    EXPECT_EQ(Text(), broken);
    EXPECT_EQ(Run({"check", path_}), 1);
}

TEST(JsonLayoutTest, ShortValuesAndFlatRecordsKeepToOneLine) {
    // The ordered type keeps keys as written; the plain json type would sort them and put mesh
    // before name.
    const auto doc = nlohmann::ordered_json::parse(
        R"({"keys": [{"time": 0, "color": "#ffffff"}], "node": {"name": "Trunk", "mesh": "cylinder",
            "position": [0, 0.35, 0], "scale": [0.22, 0.7, 0.22], "tint": "#7a4b2a", "texture": "bark-stripes-long"},
            "tree": {"children": [{"name": "A"}, {"name": "B", "children": [{"name": "C"}]}]}})");
    // With a width of 50, the keys line fits at 44 characters. The node record is far longer but
    // holds no nested objects, so it stays whole. The tree is nested and too long, so it opens up
    // until its parts fit: child B takes 48 characters with its indent and stays on one line.
    const std::string text = LayOutJson(doc, 50);
    EXPECT_EQ(text,
              "{\n"
              "  \"keys\": [{\"time\": 0, \"color\": \"#ffffff\"}],\n"
              "  \"node\": {\"name\": \"Trunk\", \"mesh\": \"cylinder\", \"position\": [0, 0.35, 0], \"scale\": [0.22, "
              "0.7, 0.22], \"tint\": \"#7a4b2a\", \"texture\": \"bark-stripes-long\"},\n"
              "  \"tree\": {\n"
              "    \"children\": [\n"
              "      {\"name\": \"A\"},\n"
              "      {\"name\": \"B\", \"children\": [{\"name\": \"C\"}]}\n"
              "    ]\n"
              "  }\n"
              "}\n");
    EXPECT_EQ(LayOutJson(nlohmann::ordered_json::parse(text), 50), text);  // laying out again changes nothing
}

}  // namespace
