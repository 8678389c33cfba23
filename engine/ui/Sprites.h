#pragma once
// Sprites are drawn procedurally; the sprite name picks the shape:
//   ""          a plain rectangle
//   "circle"    a disc filling the rectangle's short side
//   "pill"      a rectangle with fully round ends
//   "rounded"   corners of a quarter of the short side
//   "rounded:N" corners of N units of the element's own space
// Any other name draws a plain rectangle (with one warning per name).

#include <string>

namespace engine {

struct SpriteShape {
    enum class Kind { Rectangle, Rounded, Circle } kind = Kind::Rectangle;
    // Corner radius: in element units when `absolute`, else a fraction of the short side.
    float radius = 0;
    bool absolute = false;
    bool known = true;
};

SpriteShape ParseSprite(const std::string& name);

}  // namespace engine
