#pragma once
// A linked GL program. Shader sources carry no #version line: the prelude
// for the context (GLSL 3.30 core or GLSL ES 3.00) is put in front, so every
// shader is written once in the subset both accept.

#include <string>

#include "engine/gl/GlApi.h"

namespace engine::gl {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False and `error` filled (with the compiler's log) when it does not build.
    bool Build(bool gles, const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint Id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void Use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

const char* ShaderPrelude(bool gles);

}  // namespace engine::gl
