#pragma once
// Shaders the game brings for UI graphics. A graphic whose material names a
// registered UI shader is drawn with it over the graphic's rectangle, in
// place of the plain picture; the material's floats listed here become the
// shader's uniforms. The renderer builds every registered shader before the
// next frame it draws; one that does not build is logged and its graphics
// are not drawn. Main thread only.
//
//     engine::UIShader::Register({"Glow", GLOW_FRAGMENT, {{"u_strength", "_Strength"}}});
//
// The fragment source is written once in the subset GLSL 3.30 core and GLSL
// ES 3.00 share, without a #version line. It gets
//     in vec2 v_uv;          0..1 across the rectangle, (0, 0) bottom-left
//     in vec4 v_color;       the graphic's colour, canvas alpha applied
//     uniform float u_time;  scaled seconds since the start
// and writes `out vec4 o_color`.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UIShader {
    struct Float {
        std::string uniform;   // "u_height"
        std::string property;  // the material's "_Height"
        bool operator==(const Float&) const = default;
    };

    std::string name;  // the material's shader name
    std::string fragmentSource;
    std::vector<Float> floats;

    bool operator==(const UIShader&) const = default;

    // Adds the shader, or replaces the one of the same name. Registering an
    // identical shader again changes nothing.
    static void Register(UIShader shader);
    // The shader of that name; nullptr when none is registered.
    static std::shared_ptr<const UIShader> Find(std::string_view name);
    // Every registered shader, in the order their names first came.
    static std::vector<std::shared_ptr<const UIShader>> All();
    // Moves whenever a shader is added or replaced.
    static uint64_t Version();
};

}  // namespace engine
