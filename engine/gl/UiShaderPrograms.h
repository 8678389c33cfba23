#pragma once
// The game's UI shaders (engine/render/UIShader.h) as GL programs over the
// renderer's UI vertex shader. Update builds what was registered since the
// last call; a shader that does not build is logged once and left out.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gl/GlProgram.h"

namespace engine {
struct UIShader;
}

namespace engine::gl {

class UiShaderPrograms {
public:
    struct Program {
        GlProgram program;
        GLint screen = -1, time = -1, depth = -1;
        std::vector<std::pair<GLint, int>> floats;  // uniform location, material property id
    };

    explicit UiShaderPrograms(bool gles = false) : gles_(gles) {}

    void Update();
    // The program for `shader` as registered now; nullptr when it did not build.
    const Program* Find(const UIShader& shader) const;

private:
    struct Entry {
        std::shared_ptr<const UIShader> shader;
        std::unique_ptr<Program> program;  // null: it did not build
    };
    bool gles_;
    uint64_t version_ = ~0ull;
    std::vector<Entry> entries_;
};

}  // namespace engine::gl
