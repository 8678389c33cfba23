#pragma once
// Triangle meshes as CPU data the renderer uploads. The built-in shapes are
// shared, immutable instances; a mesh made in code is owned by whoever
// holds it. Vertices, normals and uvs run in parallel; `indices` lists
// triangles, three per face, wound so that Vec3::Cross(b - a, c - a)
// points along the outward normal. A uv of (0, 0) is a face's bottom-left.

#include <cstdint>
#include <memory>
#include <string>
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
    // A 1 x 1 square in the XZ plane centred on the origin, facing +Y.
    static std::shared_ptr<const Mesh> Plane();
    // A sphere of diameter 1 centred on the origin (latitude-longitude grid).
    static std::shared_ptr<const Mesh> Sphere();
    // A 1 x 1 square in the XY plane centred on the origin, facing -Z
    // (towards a camera that looks along +Z).
    static std::shared_ptr<const Mesh> Quad();

    // Fresh, unshared builders behind the shared shapes.
    static Mesh MakeCube();
    static Mesh MakePlane();
    static Mesh MakeSphere(int longitudeSegments, int latitudeSegments);
    static Mesh MakeQuad();
};

}  // namespace engine
