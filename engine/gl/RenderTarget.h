#pragma once
// An off-screen colour + depth framebuffer: screenshots and tests draw into
// it, so read-back never depends on a visible window owning its pixels.
// With samples > 1 it is multisampled, as the game's window is, and
// Resolve() averages the samples into a plain image to read; where the GL
// cannot multisample it falls back to one sample.

#include "engine/gl/GlApi.h"

namespace engine::gl {

class RenderTarget {
public:
    // What the game's window asks for, and so its pictures.
    static constexpr int DEFAULT_SAMPLES = 4;

    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Create(int width, int height, int samples = 1);
    void Bind() const;
    // Leaves the averaged picture bound for reading (ReadPixels).
    void Resolve() const;
    int Samples() const { return samples_; }
    static void BindScreen();

private:
    bool Make(int samples);
    void Release();

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = 1;
};

}  // namespace engine::gl
