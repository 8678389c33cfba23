#pragma once
// The UI of a scene as quads in drawing order, before any GL: images with
// their procedural shapes and fills, raw images, text from the glyph atlas.
// Colours already carry the canvas groups' alpha. A graphic whose material
// uses the "Waves" shader becomes a wave layer over its rectangle.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/UiBatch.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
class Material;
class Texture2D;
class Text;
}  // namespace engine

namespace engine::sdl {

struct UiCommand {
    enum class Source { White, Glyphs, Texture, Waves } source = Source::White;
    std::shared_ptr<const Texture2D> texture;  // Source::Texture
    std::shared_ptr<const Material> material;  // Source::Waves: the shader's floats
    UiQuad quad;
    bool behindScene = false;  // from a ScreenSpaceCamera canvas
};

class UiCommandBuilder {
public:
    static constexpr const char* WAVES_SHADER = "Waves";

    explicit UiCommandBuilder(const GlyphAtlas& atlas) : atlas_(atlas) {}

    std::vector<UiCommand> Build(const Scene& scene);
    void Append(const UIDrawItem& item, std::vector<UiCommand>& out);

private:
    void AppendGraphic(const UIDrawItem& item, std::vector<UiCommand>& out);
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

}  // namespace engine::sdl
