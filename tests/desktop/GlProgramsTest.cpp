#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/GlPrograms.h"
#include "engine/gl/UiShaderPrograms.h"
#include "engine/render/UIShader.h"
#include "tests/desktop/GlTestWindow.h"
#include "theme/BackgroundWavesShader.h"

namespace {

// Every shader is written once; it must build as GLSL 3.30 core and as GLSL ES 3.00.
TEST(GlProgramsTest, EveryProgramBuildsForCoreAndEs) {
    for (bool gles : {false, true}) {
        std::string error;
        auto window = testing_gl::OpenWindow(64, 64, gles, error);
        ASSERT_NE(window, nullptr) << error;
        if (window->IsGles() != gles) {
            ADD_FAILURE() << "asked for " << (gles ? "GLES 3.0" : "GL 3.3 core") << ", got " << engine::gl::DescribeContext();
            continue;
        }
        engine::gl::GlPrograms programs;
        EXPECT_TRUE(programs.Build(gles, error)) << engine::gl::DescribeContext() << ": " << error;
        EXPECT_GE(programs.litU.tint, 0);
    }
}

// The game's UI shaders build over the renderer's UI vertex shader in both
// contexts; one that does not build is logged and left out, the rest still draw.
TEST(GlProgramsTest, GameUiShadersBuildForCoreAndEsAndABrokenOneIsLeftOut) {
    Zandrel::RegisterBackgroundWavesShader();
    const char* const broken = "TestGl-Broken";
    engine::UIShader::Register({broken, "out vec4 o_color; void main() { o_color = missing; }", {}});
    for (bool gles : {false, true}) {
        std::string error;
        auto window = testing_gl::OpenWindow(64, 64, gles, error);
        ASSERT_NE(window, nullptr) << error;
        engine::Log::ClearCaptured();
        engine::gl::UiShaderPrograms programs(window->IsGles());
        programs.Update();
        const auto* waves = programs.Find(*engine::UIShader::Find(Zandrel::BACKGROUND_WAVES_SHADER));
        ASSERT_NE(waves, nullptr) << engine::gl::DescribeContext();
        EXPECT_EQ(waves->floats.size(), 5u);
        for (const auto& [location, property] : waves->floats) EXPECT_GE(location, 0);
        EXPECT_GE(waves->time, 0);
        EXPECT_EQ(programs.Find(*engine::UIShader::Find(broken)), nullptr);
        EXPECT_TRUE(engine::Log::CapturedContains("the UI shader \"TestGl-Broken\" does not build"));
    }
    // Later renderers in this process need not hear about it.
    engine::UIShader::Register({broken, "out vec4 o_color; void main() { o_color = vec4(1.0); }", {}});
}

TEST(GlProgramsTest, ACompileErrorIsReportedWithTheCompilersLog) {
    std::string error;
    auto window = testing_gl::OpenWindow(64, 64, false, error);
    ASSERT_NE(window, nullptr) << error;
    engine::gl::GlProgram program;
    EXPECT_FALSE(program.Build(window->IsGles(), "void main() { gl_Position = vec4(1.0); }",
                               "out vec4 c; void main() { c = undefined_name; }", error));
    EXPECT_NE(error.find("fragment shader"), std::string::npos) << error;
    EXPECT_NE(error.find("undefined_name"), std::string::npos) << error;
    EXPECT_EQ(program.Id(), 0u);
}

}  // namespace
