#pragma once
// An off-screen colour + depth framebuffer: screenshots and tests draw into
// it, so read-back never depends on a visible window owning its pixels.

#include "engine/gl/GlApi.h"

namespace engine::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Create(int width, int height);
    void Bind() const;
    static void BindScreen();

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine::gl
