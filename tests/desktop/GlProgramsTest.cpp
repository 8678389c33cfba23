#include <gtest/gtest.h>

#include "engine/sdl/GlPrograms.h"
#include "tests/desktop/GlTestWindow.h"

namespace {

// Every shader is written once; it must build as GLSL 3.30 core and as GLSL ES 3.00.
TEST(GlProgramsTest, EveryProgramBuildsForCoreAndEs) {
    for (bool gles : {false, true}) {
        std::string error;
        auto window = testing_gl::OpenWindow(64, 64, gles, error);
        ASSERT_NE(window, nullptr) << error;
        if (window->IsGles() != gles) {
            ADD_FAILURE() << "asked for " << (gles ? "GLES 3.0" : "GL 3.3 core") << ", got " << window->Describe();
            continue;
        }
        engine::sdl::GlPrograms programs;
        EXPECT_TRUE(programs.Build(gles, error)) << window->Describe() << ": " << error;
        EXPECT_GE(programs.litU.tint, 0);
        EXPECT_GE(programs.wavesU.height, 0);
    }
}

TEST(GlProgramsTest, ACompileErrorIsReportedWithTheCompilersLog) {
    std::string error;
    auto window = testing_gl::OpenWindow(64, 64, false, error);
    ASSERT_NE(window, nullptr) << error;
    engine::sdl::GlProgram program;
    EXPECT_FALSE(program.Build(window->IsGles(), "void main() { gl_Position = vec4(1.0); }",
                               "out vec4 c; void main() { c = undefined_name; }", error));
    EXPECT_NE(error.find("fragment shader"), std::string::npos) << error;
    EXPECT_NE(error.find("undefined_name"), std::string::npos) << error;
    EXPECT_EQ(program.Id(), 0u);
}

}  // namespace
