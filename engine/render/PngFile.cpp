#include "engine/render/PngFile.h"

#include <cstdio>
#include <memory>

// The decoder is compiled here from its header alone, as the glyph atlas
// does with the font rasteriser, so no build needs the stb library.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool ReadFile(const std::string& path, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[1 << 14];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.append(buffer, n);
        // A picture this big is not one of ours.
        if (bytes.size() > (64u << 20)) break;
    }
    const bool ok = !std::ferror(f) && bytes.size() <= (64u << 20);
    std::fclose(f);
    return ok;
}

}  // namespace

std::shared_ptr<Texture2D> LoadPngTexture(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        error = "cannot read " + path;
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = path + " is not a PNG picture";
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > MAX_PNG_SIDE || h > MAX_PNG_SIDE) {
        error = path + " is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
                std::to_string(MAX_PNG_SIDE) + " on a side";
        return nullptr;
    }
    // Decoded when first drawn or read: pictures of screens never opened
    // (every headless run) cost only their file.
    auto file = std::make_shared<const std::string>(std::move(bytes));
    return Texture2D::Painted(w, h, [file, path](Texture2D& texture) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file->data()),
                                                static_cast<int>(file->size()), &width, &height, &channels, 4);
        if (!pixels) {
            Log::Error("[Pictures]: " + path + ": " + stbi_failure_reason() + "; drawn transparent");
            return;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const stbi_uc* p = pixels + (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + x) * 4;
                texture.SetPixel(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
            }
        }
        stbi_image_free(pixels);
    });
}

}  // namespace engine
