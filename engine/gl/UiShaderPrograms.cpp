/*
 * Keeps one compiled GL program for each registered UI shader and looks it up by the shader
 * object's address. Update compares the registry's version with the last one seen and, on a
 * change, rebuilds the list while carrying over programs already built. Find reads that list, so a
 * newly registered shader has no program until the next Update. Building needs a current GL
 * context.
 */
#include "engine/gl/UiShaderPrograms.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gl/Shaders.h"
#include "engine/render/Shader.h"
#include "engine/render/UIShader.h"

namespace engine::gl {
namespace {

// Links the shader's fragment source with the shared UI vertex shader, so it accepts the vertices
// UiBatch produces. Uniform locations and property ids are looked up once here, which spares
// string lookups when drawing.
std::unique_ptr<UiShaderPrograms::Program> Build(bool gles, const UIShader& shader) {
    auto p = std::make_unique<UiShaderPrograms::Program>();
    std::string error;
    if (!p->program.Build(gles, shaders::UI_VERTEX, shader.fragmentSource.c_str(), error)) {
        Log::Error("[Renderer]: the UI shader \"" + shader.name + "\" does not build, its graphics are not drawn: " +
                   error);
        return nullptr;
    }
    p->screen = p->program.Uniform("u_screen");
    p->time = p->program.Uniform("u_time");
    p->depth = p->program.Uniform("u_depth");
    for (const UIShader::Float& f : shader.floats)
        p->floats.emplace_back(p->program.Uniform(f.uniform.c_str()), Shader::PropertyToID(f.property));
    return p;
}

}  // namespace

void UiShaderPrograms::Update() {
    if (version_ == UIShader::Version()) return;
    version_ = UIShader::Version();
    std::vector<Entry> next;
    for (std::shared_ptr<const UIShader>& shader : UIShader::All()) {
        // Matching is by object, not by name: a new shader object under an old name is built
        // afresh.
        auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.shader == shader; });
        if (kept != entries_.end()) {
            next.push_back(std::move(*kept));
            continue;
        }
        // A failed build is stored too, as a null program, so later updates find the entry and do
        // not compile or log it again.
        std::unique_ptr<Program> program = Build(gles_, *shader);
        next.push_back({std::move(shader), std::move(program)});
    }
    // Entries not carried over belong to shaders no longer registered, and their programs go with
    // them.
    entries_ = std::move(next);
}

// The program lives on the heap, so the pointer survives the list being rebuilt, until an Update
// drops that shader.
const UiShaderPrograms::Program* UiShaderPrograms::Find(const UIShader& shader) const {
    for (const Entry& e : entries_)
        if (e.shader.get() == &shader) return e.program.get();
    return nullptr;
}

}  // namespace engine::gl
