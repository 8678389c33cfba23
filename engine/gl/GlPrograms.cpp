#include "engine/gl/GlPrograms.h"

#include "engine/gl/Shaders.h"

namespace engine::gl {

bool GlPrograms::Build(bool gles, std::string& error) {
    auto build = [&](GlProgram& p, const char* name, const char* vs, const char* fs) {
        if (p.Build(gles, vs, fs, error)) return true;
        error = std::string(name) + " " + error;
        return false;
    };
    if (!build(lit, "lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT) ||
        !build(unlit, "unlit", shaders::UNLIT_VERTEX, shaders::UNLIT_FRAGMENT) ||
        !build(ui, "ui", shaders::UI_VERTEX, shaders::UI_FRAGMENT))
        return false;
    litU = {lit.Uniform("u_mvp"),      lit.Uniform("u_normalMatrix"), lit.Uniform("u_tint"),
            lit.Uniform("u_texture"),  lit.Uniform("u_lightDir"),     lit.Uniform("u_lightColor"),
            lit.Uniform("u_ambient")};
    unlitU = {unlit.Uniform("u_viewProjection"), unlit.Uniform("u_round")};
    uiU = {ui.Uniform("u_screen"), ui.Uniform("u_texture"), ui.Uniform("u_depth")};
    return true;
}

}  // namespace engine::gl
