#pragma once
// Glyphs of one font baked once into a single-channel atlas with
// stb_truetype; text of any size is drawn from it scaled (mipmapped).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/locale/Utf8.h"

namespace engine {

struct Glyph {
    // Box relative to the pen on the baseline, in pixels at the bake size, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

class GlyphAtlas {
public:
    static constexpr float BAKE_SIZE = 64;  // em size in pixels
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Logs an error and stays empty (text draws nothing) when the font cannot
    // be used. Bakes printable ASCII, Latin-1 and common punctuation, then
    // each of `extra` (the texts' other characters) the font has.
    bool Load(const std::string& fontPath, const std::vector<uint32_t>& extra = {});
    bool Loaded() const { return !glyphs_.empty(); }

    // The glyph, or the fallback '?' for a code point the atlas lacks.
    const Glyph* Find(uint32_t codepoint) const;
    bool Has(uint32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    float Kerning(uint32_t left, uint32_t right) const;  // pixels at the bake size
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // The pixels moved out, for a holder that keeps them elsewhere (a texture).
    std::vector<uint8_t> TakePixels() { return std::move(pixels_); }

private:
    // Once the glyphs are baked the outlines are not needed again.
    void KeepKerningOnly();

    std::vector<uint8_t> font_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::vector<uint8_t> fontInfo_;  // stbtt_fontinfo, kept opaque here
    float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
