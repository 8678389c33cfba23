#pragma once
// Draws a scene into the bound framebuffer: the background, the meshes under
// the scene camera, particles and trails, then the UI canvases.

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. `fontPath` empty: the default font.
    bool Init(bool gles, const std::string& fontPath, std::string& error);
    void Render(Scene& scene, int pixelWidth, int pixelHeight);

private:
    GlyphAtlas atlas_;
    bool gles_ = false;
};

}  // namespace engine::sdl
