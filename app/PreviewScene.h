#pragma once
// The capture scene of `roller --capture-previews DIR`: one object per ball
// skin and per environment skin, shown one at a time by an
// ObjectScreenshotPreview, each written to DIR/<skin name>.png while it is
// on screen. The store shows these pictures as its products.

#include <string>

namespace engine {
class Scene;
}
class SkinLibrary;

namespace app {

// Square pictures, this many pixels a side.
inline constexpr int kPreviewSize = 256;

void BuildPreviewScene(engine::Scene& scene, const SkinLibrary& skins, const std::string& directory);

}  // namespace app
