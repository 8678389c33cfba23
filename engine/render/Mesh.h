#pragma once
// Triangle meshes as CPU data the renderer uploads. The built-in shapes are
// shared, immutable instances; a mesh made in code is owned by whoever
// holds it. Vertices, normals and uvs run in parallel; `indices` lists
// triangles, three per face, wound so that Vec3::Cross(b - a, c - a)
// points along the outward normal. A uv of (0, 0) is a face's bottom-left.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    // Parallel arrays agree in length and every index is in range.
    bool IsValid() const;

    // A unit cube centred on the origin, 24 vertices (4 per face).
    static std::shared_ptr<const Mesh> Cube();
    // Sides of a cube, a bit each, for Block.
    enum Side : unsigned { kRight = 1, kLeft = 2, kForward = 4, kBack = 8, kTop = 16, kBottom = 32 };
    // The unit cube without the faces named in `hidden` (Side bits): blocks
    // set side by side on a grid leave out the faces they share, which
    // would otherwise show along the seams between their tops.
    static std::shared_ptr<const Mesh> Block(unsigned hidden);
    // A 1 x 1 square in the XZ plane centred on the origin, facing +Y.
    static std::shared_ptr<const Mesh> Plane();
    // A sphere of diameter 1 centred on the origin (latitude-longitude grid).
    static std::shared_ptr<const Mesh> Sphere();
    // A 1 x 1 square in the XY plane centred on the origin, facing -Z
    // (towards a camera that looks along +Z).
    static std::shared_ptr<const Mesh> Quad();
    // Upright along Y, 1 high and centred on the origin: a cylinder and a
    // cone 1 across (the cone's tip at the top), and a pyramid whose square
    // base is 1 across from corner to corner.
    static std::shared_ptr<const Mesh> Cylinder();
    static std::shared_ptr<const Mesh> Cone();
    static std::shared_ptr<const Mesh> Pyramid();
    // A ring lying in the XZ plane, 1 across and 0.25 thick.
    static std::shared_ptr<const Mesh> Torus();
    // Spheres of fewer facets: smooth enough for scenery seen from afar,
    // and faceted like a rock.
    static std::shared_ptr<const Mesh> Round();
    static std::shared_ptr<const Mesh> LowSphere();

    // The shared shapes by the names content files use ("cube", "plane",
    // "quad", "sphere", "cylinder", "cone", "pyramid", "torus", "round",
    // "low-sphere"); nullptr for any other name.
    static std::shared_ptr<const Mesh> Named(std::string_view name);
    static const std::vector<std::string_view>& Names();

    // Fresh, unshared builders behind the shared shapes.
    static Mesh MakeCube(unsigned hidden = 0);
    static Mesh MakePlane();
    static Mesh MakeSphere(int longitudeSegments, int latitudeSegments);
    static Mesh MakeQuad();
    // Side u runs once around, v from bottom to top; caps map x and z.
    static Mesh MakeCylinder(int segments);
    // A faceted cone shades each side flat (a pyramid); a round one smoothly.
    static Mesh MakeCone(int segments, bool faceted);
    static Mesh MakeTorus(int ringSegments, int tubeSegments, float tubeRadius);
};

}  // namespace engine
