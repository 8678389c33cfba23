#pragma once
// Collects UI quads in drawing order and draws runs that share a texture
// in one call. Positions are pixels with y up.

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl {

struct GlPrograms;

enum class UiMode { Textured = 0, Glyph = 1, Rounded = 2 };

struct UiQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, bottom-left and top-right
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // (u0, v0) at the bottom-left corner
    ColorRGBA color = ColorRGBA::White();
    UiMode mode = UiMode::Textured;
    // The whole shape's box, which a partial fill may cut into; rounded
    // corners and the radial fill are measured in it.
    float shapeX0 = 0, shapeY0 = 0, shapeX1 = 0, shapeY1 = 0;
    float radius = 0;
    float radial = 1;  // share shown, clockwise from the top
};

class UiBatch {
public:
    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    void Begin(const GlPrograms& programs, int screenWidth, int screenHeight);
    void Add(GLuint texture, const UiQuad& quad);
    // Draws what is queued (before a state change or at the end).
    void Flush();
    // One rectangle at once with whatever program the caller has bound (the
    // wave layer); call Flush() first so the order holds.
    void DrawRect(float x0, float y0, float x1, float y1, ColorRGBA color);
    size_t DrawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, lx, ly, hw, hh, radius, mode, radial;
    };
    void EnsureBuffers();

    const GlPrograms* programs_ = nullptr;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    float screenW_ = 1, screenH_ = 1;
    size_t drawCalls_ = 0;
};

}  // namespace engine::sdl
