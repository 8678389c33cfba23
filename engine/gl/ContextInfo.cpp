#include "engine/gl/ContextInfo.h"

#include "engine/gl/GlApi.h"

namespace engine::gl {

std::string DescribeContext() {
    auto str = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_RENDERER) + ", " + str(GL_VERSION);
}

}  // namespace engine::gl
