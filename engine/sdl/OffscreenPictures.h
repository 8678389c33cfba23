#pragma once
// Pictures of a scene that another host runs (the headless one of a play
// script), drawn off-screen through the GL renderer at the screen's size.
// The window and the renderer are made on the first picture.

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine::sdl {

class OffscreenPictures {
public:
    OffscreenPictures();
    ~OffscreenPictures();
    OffscreenPictures(const OffscreenPictures&) = delete;
    OffscreenPictures& operator=(const OffscreenPictures&) = delete;

    // Writes `scene` as it stands to the PNG at `path`; empty on success, else what went wrong.
    std::string Take(Scene& scene, const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
