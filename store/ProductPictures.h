#pragma once
// Pictures of store products: the captured skin previews read from PNG
// files, the locked form derived from them, and the pictures drawn in code
// for placeholders and for previews that are missing.

#include <functional>
#include <string>

#include "store/StoreProduct.h"

namespace Zandrel::UI {

// Reads a picture by its path relative to the content directory; nullptr
// with `error` when it cannot.
using PictureLoader = std::function<ProductPicture(const std::string& relativePath, std::string& error)>;

// PNG files under `contentDir`, each read once per loader.
PictureLoader PngPictureLoader(const std::string& contentDir);

// A dark, grey shadow of `unlocked` (its shape kept, its colours gone),
// which the store then tints with its locked colour; painted when first drawn.
ProductPicture LockedPictureOf(const ProductPicture& unlocked);
// A question mark on a light disc: coming-soon products, and any product
// whose preview cannot be read.
ProductPicture MysteryPicture();

}  // namespace Zandrel::UI
