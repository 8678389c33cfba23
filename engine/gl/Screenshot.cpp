/*
 * Copies the bound framebuffer's colour into memory and writes it as a PNG under a name made from
 * the local time. Rows stay bottom-up from glReadPixels through PixelImage and are turned top-down
 * while the PNG is encoded. Reading needs a current GL context; naming and writing touch the file
 * system alone.
 */
#include "engine/gl/Screenshot.h"

// The PNG writer is compiled in here from its header, private to this file,
// so the browser's build (which has no stb library) writes PNGs too.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/gl/GlApi.h"

namespace engine::gl {

PixelImage ReadPixels(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // Rows without padding, which matches the width * 4 stride handed to the PNG writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

bool WritePng(const std::string& path, const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        Log::Error("[Screenshot]: nothing to write to " + path);
        return false;
    }
    // The error code keeps create_directories from throwing; a folder that cannot be made shows up
    // as a failed write below.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // GL rows are bottom-up; PNG rows top-down.
    stbi_flip_vertically_on_write(1);
    int ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
    // The flip is a setting of the writer that outlasts the call, so it is put back on success and
    // failure alike.
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        Log::Error("[Screenshot]: cannot write " + path);
        return false;
    }
    Log::Info("[Screenshot]: saved " + path);
    return true;
}

std::string ScreenshotPath(const std::string& directory) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = std::filesystem::path(directory) / ("screenshot-" + std::string(stamp));
    std::string path = base.string() + ".png";
    // A second name within the same second ends in "-2", the next in "-3". No file is created
    // here, so a name stays free until something is written to it.
    for (int n = 2; std::filesystem::exists(path); ++n) path = base.string() + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace engine::gl
