/*
 * Draws a frame: clears, runs the 3D passes of each camera, and draws one list of UI commands in
 * two parts, behind the scene and over it. Init has to succeed before Render, since it makes the
 * programs, the textures and the UI builder. Glyph baking and texture painting are kept apart from
 * the GL work so they can run earlier. CaptureFrame puts the same Render into an off-screen target
 * and reads it back.
 */
#include "engine/gl/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/locale/Strings.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace engine::gl {

Renderer::Renderer() = default;

// The GL context must still be current here. An id is 0 when Init did not get as far as making it,
// or when no font was loaded.
Renderer::~Renderer() {
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

bool Renderer::Init(bool gles, const std::string& fontPath, std::string& error) {
    const auto texts = Strings::Catalogue();
    return Init(gles, BakeGlyphs(fontPath, texts ? texts->Codepoints() : std::vector<uint32_t>{}), error);
}

bool Renderer::Init(bool gles, BakedGlyphs glyphs, std::string& error) {
    if (!programs_.Build(gles, error)) return false;
    // The game's UI shaders are built as frames find them registered (the
    // scene may still be registering them while this runs).
    uiShaders_ = UiShaderPrograms(gles);
    const uint8_t white[4] = {255, 255, 255, 255};
    // One white texel, used by UI commands that bring no texture and handed to the scene pass.
    whiteTexture_ = MakeTexture(1, 1, 4, white, false, false);
    atlas_ = std::move(glyphs.atlas);
    if (atlas_.Loaded()) {
        // The texture holds the pixels from here on.
        const std::vector<uint8_t> pixels = atlas_.TakePixels();
        atlasTexture_ = MakeTexture(atlas_.Width(), atlas_.Height(), 1, pixels.data(), true, glyphs.mipLevels);
    }
    // Made once atlas_ is filled. Render uses it without a null check.
    uiBuilder_ = std::make_unique<UICommandBuilder>(atlas_);
    return true;
}

void PaintShownTextures(const Scene& scene) {
    auto paint = [](const std::shared_ptr<Texture2D>& texture) {
        if (!texture) return;
        // The pixels are asked for only to have them painted; the result is dropped. Each texture
        // is asked in its own format.
        if (texture->Format() == TextureFormat::RGBAFloat)
            texture->Floats();
        else
            texture->Bytes();
    };
    for (const MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>())
        if (r->IsVisible()) paint(r->SharedMaterial()->MainTexture());
    for (const RawImage* image : scene.FindObjectsOfType<RawImage>())
        if (image->IsActiveAndEnabled()) paint(image->Texture());
}

BakedGlyphs BakeGlyphs(const std::string& fontPath, const std::vector<uint32_t>& extra) {
    // The levels are made here because Init later takes the pixels out of the atlas. If loading
    // fails they stay empty, and Init makes no atlas texture.
    BakedGlyphs baked;
    // A missing font is logged by the atlas; the game runs on without text.
    if (baked.atlas.Load(fontPath.empty() ? GlyphAtlas::DEFAULT_FONT : fontPath, extra))
        baked.mipLevels = MipLevelsBelow(baked.atlas.Width(), baked.atlas.Height(), 1, baked.atlas.Pixels().data());
    return baked;
}

void Renderer::Render(Scene& scene, int pixelWidth, int pixelHeight) {
    stats_ = {};
    scene.PrepareDraw();
    viewportWidth_ = pixelWidth;
    viewportHeight_ = pixelHeight;
    glViewport(0, 0, pixelWidth, pixelHeight);
    // glClear leaves depth untouched while depth writes are off, so they must be on first.
    glDepthMask(GL_TRUE);
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Only the first camera's background colour is used; without cameras the frame is cleared to
    // black.
    const ColorRGBA clear = cameras.empty() ? ColorRGBA::Black() : cameras.front()->BackgroundColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Comes before any UI is drawn, as DrawShaded looks its programs up in uiShaders_.
    uiShaders_.Update();
    const std::vector<UICommand> ui = uiBuilder_->Build(scene);
    if (cameras.size() == 1) {
        // What lies behind the scene is drawn at the far plane after the
        // opaque meshes, so only where nothing covers it: scenery that fills
        // the screen saves the whole background.
        scenePass_.DrawOpaque(scene, *cameras[0], programs_, meshes_, textures_, whiteTexture_);
        DrawUi(ui, true, pixelWidth, pixelHeight);
        scenePass_.DrawBlended(scene, *cameras[0], programs_);
        stats_.drawCalls += scenePass_.DrawCalls();
    } else {
        // With several cameras the background has to go first: depth is cleared between them, so
        // drawn later it would pass the far-plane test over the earlier cameras' pictures.
        DrawUi(ui, true, pixelWidth, pixelHeight);
        for (size_t i = 0; i < cameras.size(); ++i) {
            if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);  // a later camera draws over the earlier ones
            scenePass_.DrawOpaque(scene, *cameras[i], programs_, meshes_, textures_, whiteTexture_);
            scenePass_.DrawBlended(scene, *cameras[i], programs_);
            stats_.drawCalls += scenePass_.DrawCalls();
        }
    }
    DrawUi(ui, false, pixelWidth, pixelHeight);
    stats_.uiQuads = ui.size();
    meshes_.EndFrame();
    textures_.EndFrame();
}

void Renderer::DrawUi(const std::vector<UICommand>& commands, bool behindScene, int width, int height) {
    // Behind the scene: tested against what the scene drew, at the far plane.
    if (behindScene) {
        glEnable(GL_DEPTH_TEST);
        // The background is drawn at depth 1, the value the buffer is cleared to, so GL_LESS would
        // reject it even where the scene left nothing.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    uiBatch_.Begin(programs_, width, height, behindScene ? 1.0f : 0.0f);
    for (const UICommand& c : commands) {
        if (c.behindScene != behindScene) continue;
        if (c.source == UICommand::Source::Shader) {
            // Quads waiting in the batch come earlier in the list, so they must be drawn before
            // this one to stay beneath it.
            uiBatch_.Flush();
            DrawShaded(c);
            continue;
        }
        GLuint texture = whiteTexture_;
        if (c.source == UICommand::Source::Glyphs) texture = atlasTexture_;
        if (c.source == UICommand::Source::Texture && c.texture) texture = textures_.Get(c.texture);
        // The atlas id is 0 when the font did not load, so text is left out while the rest of the
        // UI is drawn.
        if (!texture) continue;
        uiBatch_.Add(texture, c.quad);
    }
    uiBatch_.Flush();
    stats_.drawCalls += uiBatch_.DrawCalls();
    // Depth writes go back on for the camera passes and depth clears that may follow.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::DrawShaded(const UICommand& c) {
    const UiShaderPrograms::Program* p = c.shader ? uiShaders_.Find(*c.shader) : nullptr;
    // Without a built program or a material the element is not drawn at all.
    if (!p || !c.material) return;
    // glUniform calls write to the program in use, so this comes before them.
    p->program.Use();
    glUniform2f(p->screen, static_cast<float>(viewportWidth_), static_cast<float>(viewportHeight_));
    for (const auto& [location, property] : p->floats) glUniform1f(location, c.material->GetFloat(property));
    glUniform1f(p->time, static_cast<float>(Time::TimeSinceStart()));
    // The batch's depth puts the shaded rectangle on the same plane as the plain quads of this
    // pass.
    glUniform1f(p->depth, uiBatch_.Depth());
    uiBatch_.DrawRect(c.quad.x0, c.quad.y0, c.quad.x1, c.quad.y1, c.quad.color);
}

PixelImage CaptureFrame(Renderer& renderer, Scene& scene, int pixelWidth, int pixelHeight, int samples) {
    RenderTarget target;
    if (!target.Create(pixelWidth, pixelHeight, samples)) {
        Log::Error("[Renderer]: cannot make an off-screen framebuffer");
        return {};
    }
    target.Bind();
    renderer.Render(scene, pixelWidth, pixelHeight);
    // Leaves the averaged image bound for ReadPixels, so it must come after Render and before
    // BindScreen.
    target.Resolve();
    PixelImage image = ReadPixels(pixelWidth, pixelHeight);
    RenderTarget::BindScreen();
    return image;
}

}  // namespace engine::gl
