#include "engine/ui/GlyphAtlas.h"

// The rasteriser and its rectangle packer are built here and kept to this
// file, so no build needs the stb library itself and nothing clashes with
// one that links it. With the packer included, glyphs land where the
// library's build puts them.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int ATLAS_SIZE = 1024;

// Printable ASCII, Latin-1 and the punctuation texts commonly use.
std::vector<int> Codepoints() {
    std::vector<int> cps;
    for (int c = 32; c < 127; ++c) cps.push_back(c);
    for (int c = 160; c < 256; ++c) cps.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192,
                  0x2193, 0x2605, 0x2713, 0xFFFD})
        cps.push_back(c);
    return cps;
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v >> 8);
    out[at + 1] = static_cast<uint8_t>(v);
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutU16(out, at, v >> 16);
    PutU16(out, at + 2, v & 0xFFFF);
}

// A font of only the tables kerning reads once the glyphs are baked (a
// tenth of the file): the character map, the kerning and positioning tables
// and the headers the reader insists on. The outlines it also insists on
// are there, empty. Nothing (an empty font) when the file is not as read.
std::vector<uint8_t> KerningFont(const std::vector<uint8_t>& font, size_t start) {
    static constexpr const char* kKept[] = {"cmap", "head", "hhea", "hmtx", "maxp", "kern", "GPOS"};
    static constexpr const char* kEmpty[] = {"glyf", "loca"};
    constexpr size_t kTables = std::size(kKept) + std::size(kEmpty);
    if (start + 12 > font.size()) return {};
    const size_t count = size_t{font[start + 4]} << 8 | font[start + 5];
    if (start + 12 + 16 * count > font.size()) return {};
    const size_t body = 12 + 16 * kTables;
    std::vector<uint8_t> out(body, 0);
    PutU32(out, 0, ReadU32(font.data() + start));
    size_t entry = 0;
    auto addEntry = [&](const char* tag, uint32_t offset, uint32_t length) {
        const size_t at = 12 + 16 * entry++;
        std::copy(tag, tag + 4, out.begin() + static_cast<std::ptrdiff_t>(at));
        PutU32(out, at + 8, offset);
        PutU32(out, at + 12, length);
    };
    for (const char* tag : kKept) {
        uint32_t offset = 0, length = 0;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* e = font.data() + start + 12 + 16 * i;
            if (std::equal(tag, tag + 4, e)) {
                offset = ReadU32(e + 8);
                length = ReadU32(e + 12);
            }
        }
        const bool optional = std::string_view(tag) == "kern" || std::string_view(tag) == "GPOS";
        if (length == 0 && optional) continue;
        if (length == 0 || offset > font.size() || length > font.size() - offset) return {};
        while (out.size() % 4 != 0) out.push_back(0);
        addEntry(tag, static_cast<uint32_t>(out.size()), length);
        out.insert(out.end(), font.begin() + offset, font.begin() + offset + length);
    }
    for (const char* tag : kEmpty) addEntry(tag, static_cast<uint32_t>(body), 0);
    PutU16(out, 4, static_cast<uint32_t>(entry));
    out.shrink_to_fit();
    return out;
}

}  // namespace

bool GlyphAtlas::Load(const std::string& fontPath, const std::vector<uint32_t>& extra) {
    glyphs_.clear();
    std::ifstream in(fontPath, std::ios::binary);
    font_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fontInfo_.assign(sizeof(stbtt_fontinfo), 0);
    auto* info = reinterpret_cast<stbtt_fontinfo*>(fontInfo_.data());
    if (font_.empty() || !stbtt_InitFont(info, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0))) {
        Log::Error("[Text]: cannot read the font " + fontPath + "; text will not be drawn");
        font_.clear();
        return false;
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(info, BAKE_SIZE);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;

    std::vector<int> cps = Codepoints();
    const size_t base = cps.size();
    for (uint32_t cp : extra) {
        const int c = static_cast<int>(cp);
        if (cp <= 0x10FFFF && stbtt_FindGlyphIndex(info, c) != 0 && std::find(cps.begin(), cps.end(), c) == cps.end())
            cps.push_back(c);
    }
    std::vector<stbtt_packedchar> packed(cps.size());
    // The common set packs first, so the atlas of texts with nothing else
    // comes out as before; the texts' own characters fill the space after.
    stbtt_pack_range ranges[2]{};
    for (int i = 0; i < 2; ++i) {
        const size_t from = i == 0 ? 0 : base, to = i == 0 ? base : cps.size();
        ranges[i].font_size = STBTT_POINT_SIZE(BAKE_SIZE);
        ranges[i].array_of_unicode_codepoints = cps.data() + from;
        ranges[i].num_chars = static_cast<int>(to - from);
        ranges[i].chardata_for_range = packed.data() + from;
    }

    width_ = height_ = ATLAS_SIZE;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    stbtt_pack_context pack;
    // Padding keeps mipmapped neighbours from bleeding into each other.
    if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_, 0, 4, nullptr)) {
        Log::Error("[Text]: cannot start the glyph atlas");
        return false;
    }
    int ok = stbtt_PackFontRanges(&pack, font_.data(), 0, &ranges[0], 1);
    if (ok && cps.size() > base) ok = stbtt_PackFontRanges(&pack, font_.data(), 0, &ranges[1], 1);
    stbtt_PackEnd(&pack);
    if (!ok) Log::Warning("[Text]: the glyph atlas is full; some characters will show as '?'");

    const float inv = 1.0f / static_cast<float>(ATLAS_SIZE);
    for (size_t i = 0; i < cps.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        if (p.x1 == 0 && p.y1 == 0 && p.xadvance == 0) continue;  // not packed
        if (stbtt_FindGlyphIndex(info, cps[i]) == 0 && cps[i] != 0xFFFD) continue;
        Glyph g;
        g.x0 = p.xoff;
        g.y0 = p.yoff;
        g.x1 = p.xoff2;
        g.y1 = p.yoff2;
        g.u0 = p.x0 * inv;
        g.v0 = p.y0 * inv;
        g.u1 = p.x1 * inv;
        g.v1 = p.y1 * inv;
        g.advance = p.xadvance;
        glyphs_[static_cast<uint32_t>(cps[i])] = g;
    }
    KeepKerningOnly();
    return Loaded();
}

void GlyphAtlas::KeepKerningOnly() {
    auto* info = reinterpret_cast<stbtt_fontinfo*>(fontInfo_.data());
    std::vector<uint8_t> kerning = KerningFont(font_, static_cast<size_t>(info->fontstart));
    stbtt_fontinfo trimmed{};
    if (kerning.empty() || !stbtt_InitFont(&trimmed, kerning.data(), 0)) return;  // the whole font stays
    font_ = std::move(kerning);
    *info = trimmed;
}

// Returns nullptr when '?' is missing too, as in an empty atlas, so callers must check.
const Glyph* GlyphAtlas::Find(uint32_t codepoint) const {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
    if (auto it = glyphs_.find('?'); it != glyphs_.end()) return &it->second;
    return nullptr;
}

float GlyphAtlas::Kerning(uint32_t left, uint32_t right) const {
    if (font_.empty()) return 0;
    auto* info = reinterpret_cast<const stbtt_fontinfo*>(fontInfo_.data());
    return static_cast<float>(stbtt_GetCodepointKernAdvance(info, static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

}  // namespace engine
