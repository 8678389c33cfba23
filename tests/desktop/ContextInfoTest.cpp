/*
 * Checks, name by name, that renderer strings are sorted into software rasterisers and graphics
 * chips.
 */
#include <gtest/gtest.h>

#include "engine/gl/ContextInfo.h"

namespace {

TEST(ContextInfoTest, TellsRasterisersOnTheProcessorFromGraphicsChips) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The empty string stands in the table as not software, so a context that reports no name is
    // treated like a graphics chip.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Adreno (TM) 640", false},
        {"Mali-G78", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::gl::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
