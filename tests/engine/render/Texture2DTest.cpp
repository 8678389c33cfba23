/*
 * Checks that textures put off their costly work until the pixels are needed. A painted texture
 * runs its painter at the first read or write, and a PNG picture is checked on loading but decoded
 * only at the first read. Size and version are known before that, so asking for them must not
 * start the work. The order of the checks matters for this reason: what holds before the first
 * pixel access is tested first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(Texture2DTest, APaintedTextureIsPaintedOnceWhenFirstUsed) {
    int paints = 0;
    // The counter is captured by reference, so it has to outlive the textures. SetPixel is called
    // here on the texture being painted, and that must not start the painting again.
    auto painter = [&paints](Texture2D& t) {
        ++paints;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) t.SetPixel(x, y, {1, 0, 0, 1});
    };
    auto read = Texture2D::Painted(3, 2, painter);
    EXPECT_EQ(read->Version(), 1u);  // applied, as a made texture would be
    EXPECT_EQ(read->Width(), 3);
    // Version and width have been read by now and the painter has still not run.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(read->GetPixel(2, 1).r, 1.0f);
    EXPECT_EQ(read->Bytes().size(), 3u * 2u * 4u);
    EXPECT_EQ(paints, 1);

    // A write paints first, then lands on the painted pixels.
    auto written = Texture2D::Painted(3, 2, painter);
    // If this write landed before the painting, the painter would cover the blue pixel with red.
    written->SetPixel(0, 0, {0, 0, 1, 1});
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(written->GetPixel(0, 0).b, 1.0f);
    EXPECT_EQ(written->GetPixel(1, 0).r, 1.0f);

    auto floats = Texture2D::Painted(1, 1, [](Texture2D& t) { t.SetPixel(0, 0, {2, 0, 0, 1}); }, TextureFormat::RGBAFloat);
    EXPECT_EQ(floats->Floats().front(), 2.0f);
}

// A 2 x 2 picture, top row red and green, bottom row blue and half-clear white.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// These two must change together with kPng, because the damage test overwrites exactly this range
// and needs the bytes before it intact.
constexpr size_t kPixelData = 41, kPixelDataBytes = 19;  // the compressed pixels in kPng

TEST(Texture2DTest, PicturesAreCheckedWhenLoadedAndDecodedWhenFirstUsed) {
    // The process id keeps test runs that go on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("roller-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, std::vector<uint8_t> bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed to the loader.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
        return (dir / name).string();
    };
    std::string error;
    auto picture = LoadPngTexture(write("good.png", kPng), error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 2);
    // Rows count from the bottom, so y = 1 is the picture's top row: (0, 1) is its red pixel and
    // (1, 0) the half-clear white one.
    const ColorRGBA topLeft = picture->GetPixel(0, 1), bottomRight = picture->GetPixel(1, 0);
    EXPECT_EQ(topLeft.r, 1.0f);
    EXPECT_EQ(topLeft.g, 0.0f);
    EXPECT_NEAR(bottomRight.a, 128 / 255.0f, 1e-6f);

    EXPECT_FALSE(LoadPngTexture(write("text.png", {'n', 'o', 't'}), error));
    EXPECT_NE(error.find("is not a PNG picture"), std::string::npos) << error;

    // A sound header over damaged pixels: found when the picture is drawn.
    std::vector<uint8_t> damaged = kPng;
    std::fill_n(damaged.begin() + kPixelData, kPixelDataBytes, uint8_t{0xff});
    Log::SetSink(nullptr);
    Log::ClearCaptured();
    auto broken = LoadPngTexture(write("damaged.png", damaged), error);
    ASSERT_TRUE(broken);
    // This has to come before GetPixel, since the first read is what decodes the picture and logs
    // the failure.
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(broken->GetPixel(0, 0).a, 0.0f);
    EXPECT_TRUE(Log::CapturedContains("damaged.png: "));
    EXPECT_TRUE(Log::CapturedContains("; drawn transparent"));
    Log::ResetSink();
    std::filesystem::remove_all(dir);
}

}  // namespace
