#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gl/GlCaches.h"
#include "tests/desktop/GlTestWindow.h"

namespace {

// Mipmaps are made on the CPU (a software rasteriser would compile a shader
// to make them): each level the rounded mean of the 2 x 2 above it, down to 1 x 1.
TEST(GlCachesTest, MipmapLevelsAreTheMeansOfTheLevelAbove) {
    std::string error;
    auto window = testing_gl::OpenWindow(16, 16, false, error);
    ASSERT_NE(window, nullptr) << error;
    if (window->IsGles()) GTEST_SKIP() << "reading a level back needs desktop GL";
    // 5 x 2, one channel: level 1 is 2 x 1 (the fifth column rounds away), level 2 is 1 x 1.
    const std::vector<uint8_t> texels = {0, 10, 20, 30, 40, 100, 110, 120, 130, 140};
    const GLuint id = engine::gl::MakeTexture(5, 2, 1, texels.data(), true, true);
    auto level = [&](int n, size_t size) {
        std::vector<uint8_t> out(size);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, id);
        glGetTexImage(GL_TEXTURE_2D, n, GL_RED, GL_UNSIGNED_BYTE, out.data());
        return out;
    };
    EXPECT_EQ(level(1, 2), (std::vector<uint8_t>{55, 75}));
    EXPECT_EQ(level(2, 1), (std::vector<uint8_t>{65}));
    GLint complete = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 2, GL_TEXTURE_WIDTH, &complete);
    EXPECT_EQ(complete, 1);
    glDeleteTextures(1, &id);
}

}  // namespace
