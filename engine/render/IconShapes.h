#pragma once
// Icons drawn from a few shapes in a unit square ((0, 0) bottom left, (1, 1)
// top right): discs, rings, arcs and strokes, triangles and rounded boxes,
// each adding to the picture or cutting it away. Painted into a texture as
// white with the shape's coverage as alpha (edges smoothed over one pixel
// by the distance to the shape), so a raw image tints it to any colour and
// it stays sharp at any size its mipmaps serve.
//
//     std::vector<IconShape> cross{IconShape::Stroke({0.25f, 0.25f}, {0.75f, 0.75f}, 0.14f),
//                                  IconShape::Stroke({0.25f, 0.75f}, {0.75f, 0.25f}, 0.14f)};
//     image->SetTexture(PaintIcon("close", cross));

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct IconShape {
    enum class Kind { Disc, Ring, Arc, Stroke, Triangle, Box } kind = Kind::Disc;
    Vec2 a, b, c;          // centre / ends / corners; Box: centre and half size in b
    float radius = 0;      // Disc, Ring, Arc; Box: corner radius
    float width = 0;       // Ring, Arc, Stroke: line width
    float from = 0, to = 0;  // Arc: degrees, counter-clockwise from +x, from < to
    float turn = 0;        // Box: degrees
    bool cut = false;      // takes away from what the shapes before and after add

    static IconShape Disc(Vec2 centre, float radius);
    static IconShape Ring(Vec2 centre, float radius, float width);
    static IconShape Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees);
    static IconShape Stroke(Vec2 from, Vec2 to, float width);
    static IconShape Triangle(Vec2 a, Vec2 b, Vec2 c);
    static IconShape Box(Vec2 centre, Vec2 half, float cornerRadius = 0, float turnDegrees = 0);
    IconShape Cut() const {
        IconShape s = *this;
        s.cut = true;
        return s;
    }
};

// Signed distance from `p` to the icon's edge (negative inside), in units of the square.
float IconDistance(const std::vector<IconShape>& shapes, Vec2 p);
// How much of a pixel `pixel` units across at `p` the icon covers, 0..1.
float IconCoverage(const std::vector<IconShape>& shapes, Vec2 p, float pixel);
// A `size` x `size` texture of the icon, painted when first drawn.
std::shared_ptr<Texture2D> PaintIcon(std::string name, std::vector<IconShape> shapes, int size = 128);

}  // namespace engine
