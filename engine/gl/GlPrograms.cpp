/*
 * Builds the three fixed programs and stores their uniform locations, so drawing need not look
 * them up by name.
 */
#include "engine/gl/GlPrograms.h"

#include "engine/gl/Shaders.h"

namespace engine::gl {

bool GlPrograms::Build(bool gles, std::string& error) {
    auto build = [&](GlProgram& p, const char* name, const char* vs, const char* fs) {
        if (p.Build(gles, vs, fs, error)) return true;
        error = std::string(name) + " " + error;
        return false;
    };
    // Stops at the first failure, so `error` holds that program's name and log.
    if (!build(lit, "lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT) ||
        !build(unlit, "unlit", shaders::UNLIT_VERTEX, shaders::UNLIT_FRAGMENT) ||
        !build(ui, "ui", shaders::UI_VERTEX, shaders::UI_FRAGMENT))
        return false;
    // The order must match the struct's fields: all are GLint, so a swapped pair would still
    // compile.
    litU = {lit.Uniform("u_viewProjection"), lit.Uniform("u_model"), lit.Uniform("u_normalMatrix"), lit.Uniform("u_tint"),
            lit.Uniform("u_texture"),   lit.Uniform("u_keyDir"),       lit.Uniform("u_keyColor"),
            lit.Uniform("u_fillDir"),   lit.Uniform("u_fillColor"),    lit.Uniform("u_ambient"),
            lit.Uniform("u_groundShade")};
    unlitU = {unlit.Uniform("u_viewProjection"), unlit.Uniform("u_shape")};
    uiU = {ui.Uniform("u_screen"), ui.Uniform("u_texture"), ui.Uniform("u_depth")};
    return true;
}

}  // namespace engine::gl
