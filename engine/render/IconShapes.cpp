/*
 * Turns a list of simple shapes into a smooth-edged white texture. ShapeDistance gives the signed
 * distance from a point to one shape, IconDistance merges those into one distance for the whole
 * icon, and IconCoverage turns that into an alpha value. PaintIcon asks for the coverage at each
 * pixel's centre. All lengths are fractions of the unit square, and negative distances mean inside
 * throughout.
 */
#include "engine/render/IconShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Finds the nearest point on the segment, with t clamped so that beyond an end the end itself
// counts. From (0, 0) to (1, 0), the point (1.3, 0.4) gets t = 1 and distance 0.5. Equal ends give
// t = 0, the distance to that one point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len = Dot(ab, ab);
    const float t = len > 0 ? std::clamp(Dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

float TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
    // Inside when p lies on the same side of all three edges.
    const float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
    // Both signs are accepted, so the corners may be given clockwise or counter-clockwise.
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -edge : edge;
}

float BoxDistance(Vec2 p, const IconShape& s) {
    // Turns the point back by the box's angle instead of turning the box, so the rest can work
    // along the axes.
    const float ca = std::cos(-s.turn * kDeg), sa = std::sin(-s.turn * kDeg);
    const Vec2 d = p - s.a;
    const Vec2 local{d.x * ca - d.y * sa, d.x * sa + d.y * ca};
    // Measures to a box shrunk by the corner radius, which is then taken off the distance to round
    // the corners. With half width 0.3 and radius 0.05, a point 0.4 to the right of the centre has
    // q.x 0.15 and ends at distance 0.1.
    const Vec2 q{std::fabs(local.x) - (s.b.x - s.radius), std::fabs(local.y) - (s.b.y - s.radius)};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
}

float ArcDistance(Vec2 p, const IconShape& s) {
    const Vec2 d = p - s.a;
    float angle = std::atan2(d.y, d.x) / kDeg;
    // The angle taken into the arc's turn, from its start.
    while (angle < s.from) angle += 360;
    while (angle >= s.from + 360) angle -= 360;
    // An arc may cross 0 degrees: from 300 to 400, a point at 10 becomes 370 and lies within it.
    // Outside that span the nearer end counts, which gives the line round ends.
    if (angle <= s.to) return std::fabs(Length(d) - s.radius) - s.width / 2;
    const Vec2 start = s.a + Vec2{std::cos(s.from * kDeg), std::sin(s.from * kDeg)} * s.radius;
    const Vec2 end = s.a + Vec2{std::cos(s.to * kDeg), std::sin(s.to * kDeg)} * s.radius;
    return std::min(Length(p - start), Length(p - end)) - s.width / 2;
}

float ShapeDistance(const IconShape& s, Vec2 p) {
    switch (s.kind) {
        case IconShape::Kind::Disc: return Length(p - s.a) - s.radius;
        // Distance to the middle of the line, less half its width: radius 0.3 and width 0.1 fill
        // 0.25 to 0.35.
        case IconShape::Kind::Ring: return std::fabs(Length(p - s.a) - s.radius) - s.width / 2;
        case IconShape::Kind::Arc: return ArcDistance(p, s);
        case IconShape::Kind::Stroke: return SegmentDistance(p, s.a, s.b) - s.width / 2;
        case IconShape::Kind::Triangle: return TriangleDistance(p, s.a, s.b, s.c);
        case IconShape::Kind::Box: return BoxDistance(p, s);
    }
    return 1;
}

}  // namespace

IconShape IconShape::Disc(Vec2 centre, float radius) {
    IconShape s;
    s.kind = Kind::Disc;
    s.a = centre;
    s.radius = radius;
    return s;
}

IconShape IconShape::Ring(Vec2 centre, float radius, float width) {
    IconShape s = Disc(centre, radius);
    s.kind = Kind::Ring;
    s.width = width;
    return s;
}

IconShape IconShape::Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
    IconShape s = Ring(centre, radius, width);
    s.kind = Kind::Arc;
    s.from = fromDegrees;
    s.to = toDegrees;
    return s;
}

IconShape IconShape::Stroke(Vec2 from, Vec2 to, float width) {
    IconShape s;
    s.kind = Kind::Stroke;
    s.a = from;
    s.b = to;
    s.width = width;
    return s;
}

IconShape IconShape::Triangle(Vec2 a, Vec2 b, Vec2 c) {
    IconShape s;
    s.kind = Kind::Triangle;
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}

IconShape IconShape::Box(Vec2 centre, Vec2 half, float cornerRadius, float turnDegrees) {
    IconShape s;
    s.kind = Kind::Box;
    s.a = centre;
    s.b = half;
    // A larger radius would make the shrunken box in BoxDistance negative in size.
    s.radius = std::min({cornerRadius, half.x, half.y});
    s.turn = turnDegrees;
    return s;
}

float IconDistance(const std::vector<IconShape>& shapes, Vec2 p) {
    // Starts far outside, so a list that adds nothing stays empty and one without cuts is left
    // unchanged.
    float added = 1e9f, cut = 1e9f;
    for (const IconShape& s : shapes) {
        const float d = ShapeDistance(s, p);
        if (s.cut)
            cut = std::min(cut, d);
        else
            added = std::min(added, d);
    }
    // Inside means inside an added shape and outside every cut, whatever the order of the list. At
    // the centre of a 0.4 disc with a 0.2 disc cut out, max(-0.4, 0.2) gives 0.2, so it is
    // outside.
    return std::max(added, -cut);
}

float IconCoverage(const std::vector<IconShape>& shapes, Vec2 p, float pixel) {
    // A pixel centred on the edge gets 0.5; half a pixel further in gives 1, half a pixel out
    // gives 0.
    return std::clamp(0.5f - IconDistance(shapes, p) / pixel, 0.0f, 1.0f);
}

std::shared_ptr<Texture2D> PaintIcon(std::string name, std::vector<IconShape> shapes, int size) {
    // The painter owns its shapes because it may run after PaintIcon has returned.
    auto texture = Texture2D::Painted(size, size, [shapes = std::move(shapes), size](Texture2D& t) {
        const float pixel = 1.0f / static_cast<float>(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
                t.SetPixel(x, y, {1, 1, 1, IconCoverage(shapes, p, pixel)});
            }
    });
    texture->SetName(std::move(name));
    return texture;
}

}  // namespace engine
