/*
 * Pixels live in one of two arrays, chosen by the format. An ordinary texture allocates in its
 * constructor, while a painted one keeps only its painter until a pixel or upload array is first
 * asked for. That can happen in a const read, which is why the storage and the painter are
 * mutable.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the first of the pixel's four values, rows from the bottom.
size_t PixelOffset(int x, int y, int width) {
    // Widened before multiplying so large textures cannot overflow int. At width 10, pixel (3, 2)
    // starts at 23 * 4 = 92.
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format) {
    Allocate();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, Painter paint)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format), painter_(std::move(paint)) {
    // Painting later leaves the version alone, because SetPixel never raises it.
    version_ = 1;
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, Painter paint, TextureFormat format) {
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, format, std::move(paint)));
}

void Texture2D::Allocate() const {
    const size_t values = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (format_ == TextureFormat::RGBA32)
        bytes_.assign(values, 0);
    else
        floats_.assign(values, 0.0f);
}

void Texture2D::PaintNow() const {
    // Taken first: painting sets pixels, which would paint again.
    Painter paint = std::move(painter_);
    // A moved-from std::function may still hold a target, so it is emptied explicitly.
    painter_ = nullptr;
    Allocate();
    paint(const_cast<Texture2D&>(*this));
}

void Texture2D::SetPixel(int x, int y, ColorRGBA c) {
    // Must come before the write: a painted texture has no storage yet, and painting afterwards
    // would wipe the pixel.
    Paint();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t at = PixelOffset(x, y, width_);
    const float channels[4] = {c.r, c.g, c.b, c.a};
    for (size_t i = 0; i < 4; ++i) {
        if (format_ == TextureFormat::RGBA32)
            bytes_[at + i] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(channels[i]) * 255.0f));
        else
            floats_[at + i] = channels[i];
    }
}

ColorRGBA Texture2D::GetPixel(int x, int y) const {
    Paint();
    // An empty texture has no edge pixel, and clamp needs its upper bound not to be below 0.
    if (width_ == 0 || height_ == 0) return ColorRGBA::Clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t at = PixelOffset(x, y, width_);
    if (format_ == TextureFormat::RGBA32) {
        auto f = [&](size_t i) { return static_cast<float>(bytes_[at + i]) / 255.0f; };
        return {f(0), f(1), f(2), f(3)};
    }
    return {floats_[at], floats_[at + 1], floats_[at + 2], floats_[at + 3]};
}

}  // namespace engine
