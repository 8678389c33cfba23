#pragma once
// Pictures from PNG files, as textures made in code.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// The picture as an RGBA32 texture (row 0 at the bottom, as every texture).
// nullptr, with `error` saying why, when the file cannot be read, is not a
// PNG or is larger than MAX_PNG_SIDE on a side. The file is read and its
// header checked here; its pixels are decoded when first drawn or read,
// and a file damaged past its header logs an error then and draws
// transparent.
inline constexpr int MAX_PNG_SIDE = 4096;
std::shared_ptr<Texture2D> LoadPngTexture(const std::string& path, std::string& error);

}  // namespace engine
