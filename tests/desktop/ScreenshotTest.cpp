/*
 * Writes tiny images to PNG files in a temporary folder, then decodes them or checks the reported
 * result. The tests cover row order, an empty image, a blocked folder and the choice of file
 * names.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/gl/Screenshot.h"

using namespace engine::gl;
namespace fs = std::filesystem;

namespace {

// The process id keeps parallel runs apart and the name keeps the tests apart. Clearing the folder
// first drops anything left under a reused id.
fs::path TempDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("roller-shot-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(ScreenshotTest, PngRowsRunTopDownFromBottomUpPixels) {
    const fs::path dir = TempDir("rows");
    PixelImage image;
    image.width = 2;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 255, 0, 0, 255,   // bottom row, as GL reads it: red
                  0, 0, 255, 255, 0, 0, 255, 255};  // top row: blue
    const std::string path = (dir / "sub" / "shot.png").string();  // missing folders are made
    ASSERT_TRUE(WritePng(path, image));
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Four bytes a pixel and two pixels a row put the second row at byte 8; byte 2 is the blue of
    // the first pixel.
    EXPECT_EQ(png[2], 255);      // first row in the file is the top: blue
    EXPECT_EQ(png[8 + 0], 255);  // second row: red
    stbi_image_free(png);
    fs::remove_all(dir);
}

TEST(ScreenshotTest, FailuresAreReportedAndNamesNeverOverwrite) {
    const fs::path dir = TempDir("names");
    PixelImage empty;
    EXPECT_FALSE(WritePng((dir / "empty.png").string(), empty));
    PixelImage one{1, 1, {1, 2, 3, 255}};
    // The temporary stream closes at the end of this statement, so the file is already there when
    // WritePng needs a folder at that path.
    std::ofstream((dir / "blocker").string()) << "a file where a folder should be";
    engine::Log::ClearCaptured();
    EXPECT_FALSE(WritePng((dir / "blocker" / "shot.png").string(), one));
    EXPECT_TRUE(engine::Log::CapturedContains("cannot write"));

    const std::string first = ScreenshotPath(dir.string());
    ASSERT_TRUE(WritePng(first, one));
    const std::string second = ScreenshotPath(dir.string());
    EXPECT_NE(first, second);  // two F12 presses in one second keep both
    EXPECT_EQ(fs::path(second).parent_path(), dir);
    fs::remove_all(dir);
}

}  // namespace
