#pragma once
// A small RGB raster for the level tool's review pictures: filled boxes,
// lines, dots, text, and PNG output through stb's image writer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// Text in one TrueType face at any pixel height. Without a font file the
// text is left out and Ready() is false.
class PictureFont {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit PictureFont(const std::string& path = DEFAULT_FONT);
    ~PictureFont();
    bool Ready() const { return info_ != nullptr; }
    int Width(const std::string& text, float height) const;

private:
    friend class Picture;
    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
};

class Picture {
public:
    Picture(int width, int height, Rgb background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;

    // Coordinates in pixels, y downwards; parts outside are clipped.
    void Box(int x, int y, int w, int h, Rgb color);
    void Line(int x0, int y0, int x1, int y1, Rgb color, int thickness = 1);
    void Dot(int cx, int cy, int radius, Rgb color);
    // `x, y` is the left end of the baseline.
    void Text(const PictureFont& font, int x, int y, const std::string& text, float height, Rgb color);

    // False when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    void Blend(int x, int y, Rgb color, int alpha);
    int width_, height_;
    std::vector<uint8_t> rgb_;
};
