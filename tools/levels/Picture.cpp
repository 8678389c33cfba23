/*
 * Draws into a row-major array of 8-bit RGB triples and takes glyph shapes from a TrueType file
 * through stb_truetype. Box, Dot and Text end in Blend, and Line gets there through Box, so writes
 * outside the picture are dropped in one place. A PictureFont loads its face once, in the
 * constructor; without one, its Width gives 0 and Text draws nothing, so callers need no special
 * case. Later calls cover or mix with earlier pixels, so the order of drawing matters.
 */
#include "tools/levels/Picture.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

// Defined here to keep stb types out of the header; the destructor also stands in this file,
// because unique_ptr can only delete a complete type.
struct PictureFont::Info {
    stbtt_fontinfo font;
};

PictureFont::PictureFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto info = std::make_unique<Info>();
    // stb keeps a pointer into data_ instead of a copy, so data_ must not change while info_ is in
    // use.
    if (!data_.empty() &&
        stbtt_InitFont(&info->font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
        info_ = std::move(info);
}

PictureFont::~PictureFont() = default;

int PictureFont::Width(const std::string& text, float height) const {
    if (!info_) return 0;
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, height);
    int advance = 0;
    // Sums in unscaled font units and scales once at the end, so only one rounding enters the
    // result.
    for (size_t i = 0; i < text.size(); ++i) {
        int width = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, static_cast<unsigned char>(text[i]), &width, &bearing);
        advance += width;
        if (i + 1 < text.size())
            advance += stbtt_GetCodepointKernAdvance(&info_->font, static_cast<unsigned char>(text[i]),
                                                     static_cast<unsigned char>(text[i + 1]));
    }
    return static_cast<int>(advance * scale + 0.5f);
}

Picture::Picture(int width, int height, Rgb background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    rgb_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    for (size_t i = 0; i < rgb_.size(); i += 3) {
        rgb_[i] = background.r;
        rgb_[i + 1] = background.g;
        rgb_[i + 2] = background.b;
    }
}

// Outside the picture the answer is black, the default Rgb.
Rgb Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void Picture::Blend(int x, int y, Rgb color, int alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    // Adding 127 rounds to nearest: 200 over 0 at alpha 99 is 77.6 and gives 78. Alpha 255 gives
    // exactly `over`.
    auto mix = [alpha](uint8_t under, uint8_t over) {
        return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
    };
    rgb_[i] = mix(rgb_[i], color.r);
    rgb_[i + 1] = mix(rgb_[i + 1], color.g);
    rgb_[i + 2] = mix(rgb_[i + 2], color.b);
}

void Picture::Box(int x, int y, int w, int h, Rgb color) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) Blend(px, py, color, 255);
}

void Picture::Line(int x0, int y0, int x1, int y1, Rgb color, int thickness) {
    // Bresenham, with a square pen of `thickness` pixels.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // An even pen reaches one pixel further right and down: thickness 4 covers x0 - 1 to x0 + 2.
    const int half = (thickness - 1) / 2;
    for (int error = dx + dy;;) {
        Box(x0 - half, y0 - half, thickness, thickness, color);
        if (x0 == x1 && y0 == y1) break;
        // Both tests need the error from before either step; when both hold, the line moves
        // diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Picture::Dot(int cx, int cy, int radius, Rgb color) {
    // The added radius in the bound fills out the disc: radius 2 allows 6, so (2, 1) is in and (2,
    // 2) is out.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius) Blend(cx + x, cy + y, color, 255);
}

void Picture::Text(const PictureFont& font, int x, int y, const std::string& text, float height, Rgb color) {
    if (!font.Ready()) return;
    const stbtt_fontinfo& info = font.info_->font;
    const float scale = stbtt_ScaleForPixelHeight(&info, height);
    float pen = static_cast<float>(x);
    for (size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has an empty box: nothing to draw, but the pen still advances below.
        if (w > 0 && h > 0) {
            std::vector<unsigned char> glyph(static_cast<size_t>(w) * static_cast<size_t>(h));
            stbtt_MakeCodepointBitmap(&info, glyph.data(), w, h, w, scale, scale, c);
            // The pen stays fractional and is rounded per glyph, so rounding errors do not add up
            // along the text.
            const int left = static_cast<int>(pen + 0.5f) + x0;
            for (int gy = 0; gy < h; ++gy)
                for (int gx = 0; gx < w; ++gx)
                    Blend(left + gx, y + y0 + gy, color, glyph[static_cast<size_t>(gy) * w + gx]);
        }
        pen += advance * scale;
        if (i + 1 < text.size())
            pen += stbtt_GetCodepointKernAdvance(&info, c, static_cast<unsigned char>(text[i + 1])) * scale;
    }
}

bool Picture::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 3, rgb_.data(), width_ * 3) != 0;
}
