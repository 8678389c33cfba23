#pragma once
// A texture made in code: CPU pixels the renderer uploads. Row 0 is the
// bottom of the picture. Apply() bumps Version(); the renderer re-uploads
// whenever the version differs from the one it last uploaded.
//
// A painted texture draws its pixels the first time they are read or
// written, so one that is never drawn (every headless run) costs nothing.

#include <cstdint>
#include <functional>
#include <memory>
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
    // Pixels `paint` sets (SetPixel) on first use; applied once already.
    using Painter = std::function<void(Texture2D&)>;
    static std::shared_ptr<Texture2D> Painted(int width, int height, Painter paint,
                                              TextureFormat format = TextureFormat::RGBA32);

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
    const std::vector<uint8_t>& Bytes() const {
        Paint();
        return bytes_;
    }
    const std::vector<float>& Floats() const {
        Paint();
        return floats_;
    }

private:
    Texture2D(int width, int height, TextureFormat format, Painter paint);
    void Paint() const {
        if (painter_) PaintNow();
    }
    void PaintNow() const;
    void Allocate() const;

    int width_;
    int height_;
    TextureFormat format_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    std::string name_;
    mutable std::vector<uint8_t> bytes_;
    mutable std::vector<float> floats_;
    mutable Painter painter_;
    uint64_t version_ = 0;
};

}  // namespace engine
