#pragma once
// Draws a scene into the bound framebuffer: each camera's clear and 3D
// pass (meshes, trails, particles), then the UI canvases in order. UI
// graphics with a registered UI shader are drawn with the game's program.

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/gl/GlCaches.h"
#include "engine/gl/GlPrograms.h"
#include "engine/gl/RenderTarget.h"
#include "engine/gl/ScenePass.h"
#include "engine/gl/UiBatch.h"
#include "engine/gl/UiShaderPrograms.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UICommands.h"

namespace engine::gl {

struct BakedGlyphs {
    GlyphAtlas atlas;
    MipLevels mipLevels;  // below the atlas's pixels
};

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
    // The same with the glyphs baked beforehand (they need no context).
    bool Init(bool gles, BakedGlyphs glyphs, std::string& error);
    void Render(Scene& scene, int pixelWidth, int pixelHeight);
    const RenderStats& Stats() const { return stats_; }

private:
    // The commands that are (or are not) behind the scene.
    void DrawUi(const std::vector<UICommand>& commands, bool behindScene, int width, int height);
    void DrawShaded(const UICommand& command);

    GlyphAtlas atlas_;
    GlPrograms programs_;
    UiShaderPrograms uiShaders_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    ScenePass scenePass_;
    UiBatch uiBatch_;
    std::unique_ptr<UICommandBuilder> uiBuilder_;
    GLuint whiteTexture_ = 0, atlasTexture_ = 0;
    RenderStats stats_;
    int viewportWidth_ = 1, viewportHeight_ = 1;
};

// The glyphs of the font at `fontPath` (empty: the default font) with the
// atlas's mipmap levels; no GL needed. `extra`: characters of the texts to
// bake besides the common set (Strings' catalogue).
BakedGlyphs BakeGlyphs(const std::string& fontPath, const std::vector<uint32_t>& extra = {});

// Paints now the pixels of the textures the scene shows as it stands (the
// meshes' and the UI's pictures), which would otherwise be painted as the
// first frame draws them; no GL needed, so a scene built on a thread of its
// own can have them painted there.
void PaintShownTextures(const Scene& scene);

// Renders `scene` into an off-screen target of the given size, with the
// game window's multisampling unless told otherwise, and reads it back.
// An empty image when no framebuffer can be made (logged).
struct PixelImage;
PixelImage CaptureFrame(Renderer& renderer, Scene& scene, int pixelWidth, int pixelHeight,
                        int samples = RenderTarget::DEFAULT_SAMPLES);

}  // namespace engine::gl
