/*
 * Holds GLSL bodies for lit meshes, unlit coloured triangles and UI quads, as vertex and fragment
 * pairs. They carry no #version line, so a prelude has to go in front before they compile.
 * Attribute locations are fixed in the text and must agree with the vertex layouts set up in C++,
 * and a pair's outputs and inputs must match in name and type.
 */
#include "engine/gl/Shaders.h"

namespace engine::gl::shaders {

// The normal matrix keeps normals square to the surface under uneven scale: with x doubled, (1, 1,
// 0) becomes (0.5, 1, 0). Lengths change on the way, so the fragment shader normalises again.
const char* const LIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    // World first, then the view: corners that pieces on the grid share
    // land on the same point, so no crack opens between blocks.
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

// Clamping at 0 keeps a light from darkening faces turned away from it. With a ground shade of
// 0.45 the sky factor is 1 facing up, 0.725 sideways and 0.45 facing down. Light leaves alpha
// alone.
const char* const LIT_FRAGMENT = R"(
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_tint;
uniform sampler2D u_texture;  // white when the material has none
uniform vec3 u_keyDir;   // towards the key light, unit length
uniform vec3 u_keyColor;
uniform vec3 u_fillDir;  // towards the fill light, from the other side
uniform vec3 u_fillColor;
uniform vec3 u_ambient;     // sky light, full on faces looking up
uniform float u_groundShade;  // share of it left on faces looking down
out vec4 o_color;
void main() {
    vec4 surface = u_tint * texture(u_texture, v_uv);
    vec3 n = normalize(v_normal);
    float key = max(dot(n, u_keyDir), 0.0);
    float fill = max(dot(n, u_fillDir), 0.0);
    float sky = mix(u_groundShade, 1.0, 0.5 + 0.5 * n.y);
    o_color = vec4(surface.rgb * (u_ambient * sky + u_keyColor * key + u_fillColor * fill), surface.a);
}
)";

// Positions arrive in world space, so there is no model matrix. Interpolated colour gives trails
// their smooth fade between points.
const char* const UNLIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// q runs from 0 in the middle to 1 at the edges. The disc fades between 0.8 and 1, so the quad's
// corners, at 1.41, vanish. The round shadow squares its falloff: halfway out it keeps 0.25 of its
// alpha. Trails have uv (0, 0) throughout and would disappear under the other shapes.
const char* const UNLIT_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
// 0: the quad as it is (trails); 1: a disc inside it (particles); 2: a soft
// round shadow, darkest in the middle; 3: a soft square shadow.
uniform float u_shape;
out vec4 o_color;
void main() {
    float alpha = v_color.a;
    vec2 q = abs(v_uv - vec2(0.5)) * 2.0;
    if (u_shape > 0.5 && u_shape < 1.5) {
        alpha *= 1.0 - smoothstep(0.8, 1.0, length(q));
    } else if (u_shape > 1.5 && u_shape < 2.5) {
        float d = length(q);
        alpha *= (1.0 - smoothstep(0.0, 1.0, d)) * (1.0 - smoothstep(0.0, 1.0, d));
    } else if (u_shape > 2.5) {
        alpha *= (1.0 - smoothstep(0.55, 1.0, q.x)) * (1.0 - smoothstep(0.55, 1.0, q.y));
    }
    if (alpha <= 0.0) discard;
    o_color = vec4(v_color.rgb, alpha);
}
)";

// Maps pixels to clip space: on a screen 1280 wide, x = 0 gives -1, 640 gives 0 and 1280 gives 1.
// With w at 1, u_depth is the final depth before the viewport mapping. The parameters are flat so
// that the mode reaches the fragment shader exactly.
const char* const UI_VERTEX = R"(
layout(location = 0) in vec2 a_position;  // pixels, y up
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;     // offset from the shape's centre, half size (pixels)
layout(location = 4) in vec3 a_params;    // corner radius, mode, radial fill
uniform vec2 u_screen;
uniform float u_depth;  // 1: at the far plane, behind everything the scene drew
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
flat out vec3 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_params = a_params;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, u_depth, 1.0);
}
)";

// Modes: 0 texture x colour, 1 glyph (coverage in red), 2 rounded box.
const char* const UI_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
flat in vec3 v_params;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 tex = texture(u_texture, v_uv);
    float mode = v_params.y;
    if (mode > 0.5 && mode < 1.5) {
        o_color = vec4(v_color.rgb, v_color.a * tex.r);
        return;
    }
    vec4 c = tex * v_color;
    if (v_params.z < 1.0) {
        // Clockwise from the top: atan(x, y) is 0 straight up and grows clockwise.
        float a = atan(v_shape.x, v_shape.y);
        if (a < 0.0) a += 6.2831853;
        if (a > v_params.z * 6.2831853) discard;
    }
    if (mode > 1.5) {
        float r = min(v_params.x, min(v_shape.z, v_shape.w));
        vec2 q = abs(v_shape.xy) - v_shape.zw + vec2(r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    o_color = c;
}
)";

}  // namespace engine::gl::shaders
