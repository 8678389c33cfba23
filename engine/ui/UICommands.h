#pragma once
// The UI of a scene as quads in drawing order, before any GL: images with
// their procedural shapes and fills, raw images, text from the glyph atlas.
// Colours already carry the canvas groups' alpha. A graphic whose material
// names a registered UI shader (engine/render/UIShader.h) becomes one
// rectangle drawn with that shader.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIQuad.h"

namespace engine {

class Material;
class Texture2D;
class Text;
struct UIShader;

struct UICommand {
    enum class Source { White, Glyphs, Texture, Shader } source = Source::White;
    std::shared_ptr<const Texture2D> texture;  // Source::Texture
    std::shared_ptr<const Material> material;  // Source::Shader: the shader's floats
    UIQuad quad;
    bool behindScene = false;  // from a ScreenSpaceCamera canvas
    std::shared_ptr<const UIShader> shader = nullptr;  // Source::Shader
};

// How `text` is drawn in `rect` (screen pixels) at `pixelsPerUnit` pixels
// per canvas unit: its size, whether it wraps, whether it fits.
TextFit FitLabel(const GlyphAtlas& atlas, const Text& text, const Rect& rect, float pixelsPerUnit);

class UICommandBuilder {
public:
    explicit UICommandBuilder(const GlyphAtlas& atlas) : atlas_(atlas) {}

    std::vector<UICommand> Build(const Scene& scene);
    void Append(const UIDrawItem& item, std::vector<UICommand>& out);

private:
    void AppendGraphic(const UIDrawItem& item, std::vector<UICommand>& out);
    struct CachedText {
        std::string text;
        float size = 0;
        TextBox box;
        int alignment = 0;
        std::vector<GlyphQuad> quads;
        bool seen = false;
    };
    const std::vector<GlyphQuad>& Layout(const Text& text, const UIDrawItem& item);

    const GlyphAtlas& atlas_;
    std::unordered_map<const Text*, CachedText> textCache_;
    std::unordered_set<std::string> warnedSprites_;
};

}  // namespace engine
