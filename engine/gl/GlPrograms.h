#pragma once
// Every GL program the renderer uses, built together at start-up so a
// shader that does not compile fails at once, not on first use.

#include <string>

#include "engine/gl/GlProgram.h"

namespace engine::gl {

struct GlPrograms {
    GlProgram lit, unlit, ui;
    struct LitUniforms {
        GLint viewProjection, model, normalMatrix, tint, texture, keyDir, keyColor, fillDir, fillColor, ambient, groundShade;
    } litU{};
    struct UnlitUniforms {
        GLint viewProjection, shape;
    } unlitU{};
    struct UiUniforms {
        GLint screen, texture, depth;
    } uiU{};

    bool Build(bool gles, std::string& error);
};

}  // namespace engine::gl
