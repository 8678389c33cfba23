/*
 * Makes a framebuffer out of renderbuffers and, when it is multisampled, a second single-sample
 * one that the colour is blitted to for reading. Create tries the wanted sample count and falls
 * back to one; after that the order is Bind, draw, Resolve, read. The binding changes on the way:
 * Make ends on the screen's framebuffer, Resolve on the one to read.
 */
#include "engine/gl/RenderTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::gl {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    for (GLuint* fbo : {&fbo_, &resolveFbo_})
        if (*fbo) glDeleteFramebuffers(1, fbo);
    for (GLuint* rb : {&color_, &depth_, &resolveColor_})
        if (*rb) glDeleteRenderbuffers(1, rb);
    // Zero means not held, so a repeated Release does nothing and Resolve can tell a target
    // without a second framebuffer.
    fbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = 0;
}

bool RenderTarget::Create(int width, int height, int samples) {
    width_ = width;
    height_ = height;
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // With a limit of 4, asking for 8 gives 4 and asking for 0 gives 1.
    samples = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
    if (samples > 1 && Make(samples)) return true;
    if (samples > 1) Log::Warning("[Renderer]: no multisampled framebuffer; edges are not smoothed");
    return Make(1);
}

bool RenderTarget::Make(int samples) {
    // Also clears away what a failed multisampled try made before the retry with one sample.
    Release();
    samples_ = samples;
    auto storage = [&](GLuint rb, GLenum format, int n) {
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        if (n > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, width_, height_);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
    };
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    storage(color_, GL_RGBA8, samples);
    storage(depth_, GL_DEPTH_COMPONENT24, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && samples > 1) {
        glGenFramebuffers(1, &resolveFbo_);
        glGenRenderbuffers(1, &resolveColor_);
        storage(resolveColor_, GL_RGBA8, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    while (glGetError() != GL_NO_ERROR) ok = false;  // a refused sample count shows here
    BindScreen();
    return ok;
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }

void RenderTarget::Resolve() const {
    if (!resolveFbo_) {
        Bind();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Both rectangles are equal because GLSL ES 3.00 contexts refuse to scale or shift a
    // multisampled blit.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
}

void RenderTarget::BindScreen() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace engine::gl
