#pragma once
// A texture made in code: CPU pixels the renderer uploads. Row 0 is the
// bottom of the picture. Apply() bumps Version(); the renderer re-uploads
// whenever the version differs from the one it last uploaded.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureFormat { RGBA32, RGBAFloat };  // 8 bits per channel / float per channel
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture2D {
public:
    // Negative sizes are taken as 0. Pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode mode) { filter_ = mode; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode mode) { wrap_ = mode; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Writes outside the texture are ignored. RGBA32 clamps each channel to
    // 0..1 and rounds it to 8 bits.
    void SetPixel(int x, int y, ColorRGBA color);
    // Reads outside the texture take the nearest edge pixel; an empty
    // texture reads (0, 0, 0, 0).
    ColorRGBA GetPixel(int x, int y) const;

    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }

    // Upload data, row by row from the bottom: RGBA32 fills Bytes(),
    // RGBAFloat fills Floats() (4 values per pixel).
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    const std::vector<float>& Floats() const { return floats_; }

private:
    int width_;
    int height_;
    TextureFormat format_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    std::string name_;
    std::vector<uint8_t> bytes_;
    std::vector<float> floats_;
    uint64_t version_ = 0;
};

}  // namespace engine
