#pragma once
// Shader sources, written once for GLSL 3.30 core and GLSL ES 3.00 (the
// prelude with the #version line comes from GlProgram).

namespace engine::gl::shaders {

// Meshes: the material's tint times its texture under one directional light
// and ambient light.
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;

// Particles and trails: vertex colours, optionally a soft round mask.
extern const char* const UNLIT_VERTEX;
extern const char* const UNLIT_FRAGMENT;

// UI: textured or solid quads, glyphs and procedural rounded shapes. The
// vertex shader also carries the game's UI shaders (engine/render/UIShader.h).
extern const char* const UI_VERTEX;
extern const char* const UI_FRAGMENT;

}  // namespace engine::gl::shaders
