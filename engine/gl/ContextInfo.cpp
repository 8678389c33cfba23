/*
 * Reads the GL context's identifying strings and sorts renderers by name; a null string from GL
 * becomes an empty one, shown as "?" in the description.
 */
#include "engine/gl/ContextInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/gl/GlApi.h"

namespace engine::gl {
namespace {

std::string Text(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

}  // namespace

std::string DescribeContext() {
    auto str = [](GLenum name) {
        std::string s = Text(name);
        return s.empty() ? std::string("?") : s;
    };
    return str(GL_RENDERER) + ", " + str(GL_VERSION);
}

std::string RendererName() { return Text(GL_RENDERER); }

bool IsSoftwareRasteriser(std::string_view renderer) {
    std::string lower(renderer);
    // Lower case lets "SwiftShader" match "swiftshader". The unsigned char matters because tolower
    // is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace engine::gl
