/*
 * Draws pictures of a scene through a hidden window and renderer, which are made once and kept for
 * later calls.
 */
#include "engine/sdl/OffscreenPictures.h"

#include "engine/core/Screen.h"
#include "engine/gl/Renderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

// Members are destroyed in reverse order, so the renderer goes while the window's GL context still
// exists.
struct OffscreenPictures::Parts {
    std::unique_ptr<Window> window;
    gl::Renderer renderer;
};

// Defined here because unique_ptr needs the complete Parts to destroy it.
OffscreenPictures::OffscreenPictures() = default;
OffscreenPictures::~OffscreenPictures() = default;

std::string OffscreenPictures::Take(Scene& scene, const std::string& path) {
    if (!parts_) {
        auto parts = std::make_unique<Parts>();
        std::string error;
        WindowConfig config;
        config.width = Screen::Width();
        config.height = Screen::Height();
        parts->window = CreateOffscreenWindow(config, error);
        if (!parts->window) return "cannot open a GL context for pictures: " + error;
        if (!parts->renderer.Init(parts->window->IsGles(), std::string(), error)) return "renderer: " + error;
        // Stored only once both have succeeded, so after a failure the next call starts afresh.
        parts_ = std::move(parts);
    }
    const gl::PixelImage image = gl::CaptureFrame(parts_->renderer, scene, Screen::Width(), Screen::Height());
    if (image.rgba.empty() || !gl::WritePng(path, image)) return "cannot write " + path;
    return {};
}

}  // namespace engine::sdl
