/*
 * Runs the level tool's picture commands on a small level file and judges the PNG files by their
 * pixels. The fixture writes two good levels and a broken one into a directory of its own, Run
 * calls the tool in-process with string streams, and Load reads a picture back as RGB. The colour
 * tests use loose thresholds, so the checks depend on where strong colours lie and not on exact
 * shades.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/levels/LevelTool.h"

namespace {

namespace fs = std::filesystem;

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Is(int x, int y, bool (*test)(int r, int g, int b)) const {
        // Pixels are stored row by row from the top, three bytes each: in a picture 10 wide, (2,
        // 1) starts at byte 36. There is no range check, so x and y must lie inside the picture.
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return test(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
    int Count(bool (*test)(int r, int g, int b)) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += Is(x, y, test);
        return n;
    }
};

Png Load(const std::string& path) {
    Png png;
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, which the factor 3 in Png
    // relies on.
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 3);
    // An unreadable file gives a Png of width 0, so the tests assert on the width before they look
    // at pixels.
    if (!data) return {};
    png.rgb.assign(data, data + static_cast<size_t>(png.width) * png.height * 3);
    stbi_image_free(data);
    return png;
}

bool Blue(int r, int g, int b) {
    return b > 150 && r < 90 && g < 140;
}
bool Red(int r, int g, int b) {
    return r > 190 && g < 100 && b < 120;
}
bool Dark(int r, int g, int b) {
    return r + g + b < 250;
}

class LevelPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("roller-level-pictures-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // A 5x5 ring starting in its lower left corner, a line, and a broken level.
        std::ofstream(dir_ / "levels.json") << R"({"levels": [
          {"rows": ["#####", "#...#", "#.#.#", "#S..#", "#####"]},
          {"rows": ["#####", "#S..#", "#####"]},
          {"rows": ["#####", "#...#", "#####"]}
        ]})";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    int Run(std::vector<std::string> args) {
        // Emptied before each run, so a test sees only the output of its latest command.
        out_.str("");
        err_.str("");
        return RunLevelTool(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(LevelPicturesTest, CurvePlotsTheScoresAndMarksABrokenLevel) {
    // The broken level makes the exit code 1, but the picture is still written, as the checks
    // below need.
    EXPECT_EQ(Run({"curve", Path("levels.json"), "--out", Path("curve.png")}), 1);
    EXPECT_NE(err_.str().find("level 2 (#3): invalid"), std::string::npos) << err_.str();
    EXPECT_NE(out_.str().find("curve.png: 3 levels, score 4 to "), std::string::npos) << out_.str();
    const Png png = Load(Path("curve.png"));
    ASSERT_GT(png.width, 0);
    EXPECT_GT(png.width, png.height);
    EXPECT_GT(png.Count(Blue), 50);  // the score line between the two levels
    EXPECT_GT(png.Count(Red), 50);   // the broken level's mark

    EXPECT_EQ(Run({"curve", Path("levels.json"), "--out", Path("no/such/dir/curve.png")}), 1);
    EXPECT_NE(err_.str().find("cannot be written"), std::string::npos) << err_.str();
}

TEST_F(LevelPicturesTest, SheetDrawsTheChosenLevelsWithTheirStarts) {
    // Both ways of naming a level in one call: #1 is index 0 and 1 is index 1, so two levels are
    // drawn.
    ASSERT_EQ(Run({"sheet", Path("levels.json"), "--out", Path("sheet.png"), "--from", "#1", "--to", "1"}), 0)
        << err_.str();
    EXPECT_NE(out_.str().find("levels 0 (#1) to 1 (#2)"), std::string::npos) << out_.str();
    const Png two = Load(Path("sheet.png"));
    ASSERT_GT(two.width, 0);
    // Without a range all three levels are drawn, and here the broken one does not change the exit
    // code.
    ASSERT_EQ(Run({"sheet", Path("levels.json"), "--out", Path("all.png")}), 0) << err_.str();
    const Png three = Load(Path("all.png"));
    EXPECT_GT(three.width, two.width);  // one thumbnail more in the row
    EXPECT_EQ(three.height, two.height);

    // The first thumbnail: walls of the ring are dark; the start dot sits in
    // the lower left floor cell of the 5x5 board they frame. The labels are
    // above the board and the score below it, so the search leaves them out.
    const int tileRight = two.width / 2;
    // The bounds start inside out, so the first dark pixel sets all four. If none is found, right
    // stays below left and the assertion after the loop fails.
    int left = two.width, right = -1, top = two.height, bottom = -1;
    long redX = 0, redY = 0, reds = 0;
    for (int y = 30; y < two.height - 30; ++y)
        for (int x = 0; x < tileRight; ++x) {
            if (two.Is(x, y, Dark)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            if (two.Is(x, y, Red)) redX += x, redY += y, ++reds;
        }
    ASSERT_GT(reds, 0);
    ASSERT_GT(right, left);
    // The dark outline spans the five columns of the board. With an outline 100 pixels wide a cell
    // is 20, and a dot centred 30 from the left and 70 from the top gives column 1 and row 3,
    // where the S stands.
    const double cell = (right - left + 1) / 5.0;
    EXPECT_NEAR((bottom - top + 1) / 5.0, cell, 1.0);  // square cells
    EXPECT_EQ(static_cast<int>((static_cast<double>(redX) / reds - left) / cell), 1);
    EXPECT_EQ(static_cast<int>((static_cast<double>(redY) / reds - top) / cell),
              3);  // second row from the bottom

    // A range the wrong way round is a usage error with code 2; a level the file does not have
    // gives 1.
    EXPECT_EQ(Run({"sheet", Path("levels.json"), "--out", Path("x.png"), "--from", "2", "--to", "#1"}), 2);
    EXPECT_NE(err_.str().find("--from 2 (#3) comes after --to 0 (#1)"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"sheet", Path("levels.json"), "--out", Path("x.png"), "--from", "#4"}), 1);
    EXPECT_NE(err_.str().find("no level 3 (#4)"), std::string::npos) << err_.str();
}

}  // namespace
