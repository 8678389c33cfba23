#include "theme/BackgroundWavesShader.h"

#include "engine/render/UIShader.h"

namespace Zandrel {
namespace {

// A surface across the rectangle whose mean sits at u_height (0 bottom,
// 1 top), rippled by a long and a short sine wave drifting in opposite
// directions; below it the layer's colour, above it nothing. Heights are
// shares of the rectangle's height; a wave length is the phase, in radians,
// that the wave runs through across the rectangle's width (6 is about one
// wave on screen).
constexpr const char* WAVES_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
flat in vec3 v_params;
uniform float u_height;
uniform float u_waveHeight;
uniform float u_waveLength;
uniform float u_shortWaveHeight;
uniform float u_shortWaveLength;
uniform float u_time;
out vec4 o_color;
void main() {
    float x = v_uv.x;
    float longWave = sin(x * u_waveLength + u_time * 0.9);
    float shortWave = sin(x * u_shortWaveLength - u_time * 2.2);
    float surface = u_height + u_waveHeight * longWave + u_shortWaveHeight * shortWave;
    float aa = max(fwidth(v_uv.y), 1e-4);
    float below = 1.0 - smoothstep(surface - aa, surface + aa, v_uv.y);
    float alpha = v_color.a * below;
    if (alpha <= 0.0) discard;
    o_color = vec4(v_color.rgb, alpha);
}
)";


}  // namespace

void RegisterBackgroundWavesShader() {
    engine::UIShader::Register({BACKGROUND_WAVES_SHADER,
                                WAVES_FRAGMENT,
                                {{"u_height", "_Height"},
                                 {"u_waveHeight", "_Wave_Height"},
                                 {"u_waveLength", "_Wave_Length"},
                                 {"u_shortWaveHeight", "_Short_Wave_Height"},
                                 {"u_shortWaveLength", "_Short_Wave_Length"}}});
}

}  // namespace Zandrel
