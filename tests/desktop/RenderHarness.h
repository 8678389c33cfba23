/*
 * Takes a test from a scene builder to pixels in one call, with helpers to read a pixel and
 * compare it with a float colour. RenderScene opens its own window on each call and reports a
 * failure as an empty image with the reason in `error`, so callers check the image before they
 * read from it.
 */
#pragma once
// Renders a scene the way the desktop host's screenshot does: build it,
// step `frames` frames of 1/60 s, draw the last one off-screen, read it back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/Renderer.h"
#include "engine/gl/Screenshot.h"
#include "tests/desktop/GlTestWindow.h"

namespace testing_gl {

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const engine::gl::PixelImage& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, engine::ColorRGBA c, int tolerance = 3) {
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, where plain truncation would give
    // 127.
    auto to8 = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(a.r - to8(c.r)) <= tolerance && std::abs(a.g - to8(c.g)) <= tolerance &&
           std::abs(a.b - to8(c.b)) <= tolerance;
}

inline engine::gl::PixelImage RenderScene(const engine::Scene::Builder& build, int frames, int width, int height,
                                           std::string& error, bool gles = false) {
    auto window = OpenWindow(width, height, gles, error);
    if (!window) return {};
    // The window may hold the other kind of context; going on would let a GLES test pass on
    // desktop GL.
    if (window->IsGles() != gles) {
        error = "asked for " + std::string(gles ? "GLES 3.0" : "GL 3.3 core") + ", got " + engine::gl::DescribeContext();
        return {};
    }
    // Declared after the window, so it is destroyed first, while the window still exists.
    engine::gl::Renderer renderer;
    if (!renderer.Init(window->IsGles(), "", error)) return {};
    engine::Screen::SetSize(width, height);
    // A fixed seed, set before the scene is built, keeps random choices the same from run to run.
    engine::Random::InitState(1);
    engine::Engine eng;
    eng.GetScene().Load(build);
    for (int i = 0; i < frames; ++i) eng.Tick(1.0f / 60.0f);
    engine::gl::PixelImage image = engine::gl::CaptureFrame(renderer, eng.GetScene(), width, height);
    // To look at what a test saw: ROLLER_RENDER_DUMP=/some/dir.
    if (const char* dir = std::getenv("ROLLER_RENDER_DUMP")) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "render";
        engine::gl::WritePng(std::string(dir) + "/" + name + ".png", image);
    }
    return image;
}

}  // namespace testing_gl
