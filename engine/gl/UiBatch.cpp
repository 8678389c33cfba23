/*
 * Turns UI quads into triangles on the CPU and streams them to one vertex buffer, with a draw call
 * for each run of quads sharing a texture. Begin must come first in a pass: it stores the screen
 * size and depth and creates the GL objects when needed. Add then queues quads, flushing by itself
 * when the texture changes, and a last Flush draws the rest. DrawRect skips the queue but shares
 * the buffer and its recorded capacity.
 */
#include "engine/gl/UiBatch.h"

#include <cstddef>

#include "engine/gl/GlPrograms.h"

namespace engine::gl {
namespace {

// Describes the 15 floats of UiBatch::Vertex in order: position 2, UV 2, colour 4, shape 4,
// parameters 3. Field order, these offsets and the locations in UI_VERTEX have to change together.
// The vertex array and buffer must already be bound, as the pointers are recorded against both.
void SetLayout() {
    constexpr GLsizei stride = 15 * sizeof(float);
    auto at = [](int floats) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(floats * sizeof(float))); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(2));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(4));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(8));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, at(12));
}

}  // namespace

// The ids stay 0 until the first Begin, so a batch that was never begun makes no GL call here.
// Otherwise the context must still be current.
UiBatch::~UiBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiBatch::EnsureBuffers() {
    if (vao_) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    SetLayout();
}

// Quads left over from an unfinished pass are dropped, not drawn.
void UiBatch::Begin(const GlPrograms& programs, int screenWidth, int screenHeight, float depth) {
    programs_ = &programs;
    depth_ = depth;
    screenW_ = static_cast<float>(screenWidth);
    screenH_ = static_cast<float>(screenHeight);
    vertices_.clear();
    texture_ = 0;
    drawCalls_ = 0;
    EnsureBuffers();
}

void UiBatch::Add(GLuint texture, const UIQuad& q) {
    // This has to run before texture_ changes, because Flush binds texture_ for the quads already
    // queued.
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
    // The shape's rectangle is separate from the quad's own, so a quad covering part of a shape
    // still measures from the shape's centre. For a shape from x = 10 to 30, cx is 20 and hw is
    // 10, and a corner at x = 10 gets offset -10.
    const float cx = (q.shapeX0 + q.shapeX1) * 0.5f, cy = (q.shapeY0 + q.shapeY1) * 0.5f;
    const float hw = (q.shapeX1 - q.shapeX0) * 0.5f, hh = (q.shapeY1 - q.shapeY0) * 0.5f;
    const float mode = static_cast<float>(q.mode);
    const ColorRGBA c = q.color;
    auto v = [&](float x, float y, float u, float w) {
        return Vertex{x, y, u, w, c.r, c.g, c.b, c.a, x - cx, y - cy, hw, hh, q.radius, mode, q.radial};
    };
    Vertex bl = v(q.x0, q.y0, q.u0, q.v0), br = v(q.x1, q.y0, q.u1, q.v0);
    Vertex tl = v(q.x0, q.y1, q.u0, q.v1), tr = v(q.x1, q.y1, q.u1, q.v1);
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
}

void UiBatch::Flush() {
    if (vertices_.empty() || !programs_) return;
    programs_->ui.Use();
    glUniform2f(programs_->uiU.screen, screenW_, screenH_);
    glUniform1f(programs_->uiU.depth, depth_);
    glUniform1i(programs_->uiU.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // Storage is reallocated only to grow: one quad takes 6 * 60 = 360 bytes, and a later, smaller
    // batch overwrites the front of the buffer.
    if (bytes > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices_.data(), GL_STREAM_DRAW);
        capacity_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

// Needs an earlier Begin for the buffers. Program, uniforms and texture are left as the caller set
// them. UVs run from 0 to 1 over the rectangle, the shape fields are zero, and the final 1 means a
// full radial fill.
void UiBatch::DrawRect(float x0, float y0, float x1, float y1, ColorRGBA c) {
    const Vertex bl{x0, y0, 0, 0, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 1};
    const Vertex br{x1, y0, 1, 0, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 1};
    const Vertex tr{x1, y1, 1, 1, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 1};
    const Vertex tl{x0, y1, 0, 1, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 0, 1};
    const Vertex v[6] = {bl, br, tr, bl, tr, tl};
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (sizeof v > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        capacity_ = sizeof v;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof v, v);
    }
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++drawCalls_;
}

}  // namespace engine::gl
