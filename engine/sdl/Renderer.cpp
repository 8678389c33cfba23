/*
 * Loads the glyph atlas from the given font, or the default one for an empty path, then on each
 * Render sets the viewport and clears colour and depth.
 */
#include "engine/sdl/Renderer.h"

#include <epoxy/gl.h>

namespace engine::sdl {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Init(bool gles, const std::string& fontPath, std::string& /*error*/) {
    gles_ = gles;
    atlas_.Load(fontPath.empty() ? GlyphAtlas::DEFAULT_FONT : fontPath);
    return true;
}

void Renderer::Render(Scene& /*scene*/, int pixelWidth, int pixelHeight) {
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::sdl
