#pragma once
// Pixels read back from GL and PNG files written from them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows bottom-up, as GL reads them

    // Colour at (x, y), y counted from the bottom.
    const uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

// The bound framebuffer's colour, `width` x `height` from the origin.
PixelImage ReadPixels(int width, int height);

// Writes a PNG (top row first). Logs an error and returns false when it cannot.
bool WritePng(const std::string& path, const PixelImage& image);

// A fresh file name under `directory` ("screenshot-YYYYMMDD-HHMMSS.png").
std::string ScreenshotPath(const std::string& directory);

}  // namespace engine::gl
