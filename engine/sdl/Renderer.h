#pragma once
// Draws a scene into the bound framebuffer: each camera's clear and 3D
// pass (meshes, trails, particles), then the UI canvases in order.

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/sdl/GlCaches.h"
#include "engine/sdl/GlPrograms.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/ScenePass.h"
#include "engine/sdl/UiBatch.h"
#include "engine/sdl/UiCommands.h"

namespace engine::sdl {

struct RenderStats {
    size_t drawCalls = 0;
    size_t uiQuads = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. `fontPath` empty: the default font.
    bool Init(bool gles, const std::string& fontPath, std::string& error);
    void Render(Scene& scene, int pixelWidth, int pixelHeight);
    const RenderStats& Stats() const { return stats_; }

private:
    // The commands that are (or are not) behind the scene.
    void DrawUi(const std::vector<UiCommand>& commands, bool behindScene, int width, int height);
    void DrawWaves(const UiCommand& command);

    GlyphAtlas atlas_;
    GlPrograms programs_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    ScenePass scenePass_;
    UiBatch uiBatch_;
    std::unique_ptr<UiCommandBuilder> uiBuilder_;
    GLuint whiteTexture_ = 0, atlasTexture_ = 0;
    RenderStats stats_;
    int viewportWidth_ = 1, viewportHeight_ = 1;
};

// Renders `scene` into an off-screen target of the given size and reads it back.
// An empty image when no framebuffer can be made (logged).
struct PixelImage;
PixelImage CaptureFrame(Renderer& renderer, Scene& scene, int pixelWidth, int pixelHeight);

}  // namespace engine::sdl
