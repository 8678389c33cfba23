#pragma once
// Collects UI quads in drawing order and draws runs that share a texture
// in one call. Positions are pixels with y up.

#include <vector>

#include "engine/gl/GlApi.h"
#include "engine/ui/UIQuad.h"

namespace engine::gl {

struct GlPrograms;

class UiBatch {
public:
    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    // `depth` 1 puts the quads at the far plane (see the UI vertex shader).
    void Begin(const GlPrograms& programs, int screenWidth, int screenHeight, float depth = 0);
    float Depth() const { return depth_; }
    void Add(GLuint texture, const UIQuad& quad);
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
    float depth_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace engine::gl
