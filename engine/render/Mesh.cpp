/*
 * Builds the engine's basic triangle meshes in code and hands out shared copies of them. The Make
 * builders push positions, normals and uvs in step through a few helpers, then pass index triples
 * to AddTriangle, which settles the winding, so builders need not care about corner order. The
 * accessors such as Cube and Torus wrap a builder in a function-local static: the mesh is built on
 * the first call and later calls return the same immutable instance. Named looks a shape up in a
 * table of these accessors, so only the requested mesh gets built.
 */
#include "engine/render/Mesh.h"

#include <array>

#include "engine/core/PortableMath.h"

namespace engine {
namespace {

// Adds triangle (a, b, c) wound so that its face normal agrees with the
// vertex normals; drops triangles with no area (the sphere's poles).
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    Vec3 n = Vec3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // The cross product is twice the area long, so this drops triangles with an area below about
    // 5e-7. It also keeps a near-zero normal from deciding the winding below.
    if (n.SqrMagnitude() < 1e-12f) return;
    Vec3 avg = m.normals[a] + m.normals[b] + m.normals[c];
    // Swapping two corners reverses the cross product. The normals must therefore be in the mesh
    // before its triangles are added.
    if (Vec3::Dot(n, avg) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A unit square centred at `centre` facing `normal`, with `up` the
// direction of the texture's v. u runs to the viewer's right.
void AddFace(Mesh& m, Vec3 centre, Vec3 normal, Vec3 up) {
    // Half-length edge vectors, so the corners lie 0.5 from the centre each way. For the cube's
    // top, normal +Y and up +Z give u along +X. `normal` and `up` must be perpendicular unit
    // vectors for the face to be a unit square.
    Vec3 u = Vec3::Cross(normal, up) * 0.5f;
    Vec3 v = up * 0.5f;
    // Faces share no vertices, even where corners coincide, because each face needs its own normal
    // and uvs. The index base is taken before the pushes.
    auto first = static_cast<uint32_t>(m.vertices.size());
    const Vec3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uv.push_back(uvs[i]);
    }
    AddTriangle(m, first, first + 1, first + 2);
    AddTriangle(m, first, first + 2, first + 3);
}

uint32_t AddVertex(Mesh& m, Vec3 position, Vec3 normal, Vec2 uv) {
    m.vertices.push_back(position);
    m.normals.push_back(normal);
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A point on the unit circle in the XZ plane, `turn` of the way round.
Vec3 Around(float turn) { return {math::Cos(2 * Mathf::PI * turn), 0.0f, math::Sin(2 * Mathf::PI * turn)}; }

// A flat disc of radius 0.5 at height `y`, facing up or down.
void AddCap(Mesh& m, int segments, float y, bool up) {
    const Vec3 normal = up ? Vec3::Up() : -Vec3::Up();
    const uint32_t centre = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    const auto first = static_cast<uint32_t>(m.vertices.size());
    // One rim vertex more than there are segments: the last repeats the first one's position, so
    // the fan below can use first + i + 1 without wrapping.
    for (int i = 0; i <= segments; ++i) {
        const Vec3 p = Around(static_cast<float>(i) / static_cast<float>(segments)) * 0.5f;
        AddVertex(m, {p.x, y, p.z}, normal, {0.5f + p.x, 0.5f + p.z});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) AddTriangle(m, centre, first + i, first + i + 1);
}

}  // namespace

// An empty mesh passes. The sizes are compared first, so checking the indices against the vertices
// covers normals and uvs too.
bool Mesh::IsValid() const {
    if (normals.size() != vertices.size() || uv.size() != vertices.size()) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= vertices.size()) return false;
    return true;
}

// Each hidden side saves 4 vertices and 2 triangles: kTop | kBottom (48) leaves 16 vertices and 8
// triangles.
Mesh Mesh::MakeCube(unsigned hidden) {
    Mesh m;
    m.name = hidden ? "Block" : "Cube";
    const Vec3 up = Vec3::Up(), fwd = Vec3::Forward(), right = Vec3::Right();
    if (!(hidden & kRight)) AddFace(m, right * 0.5f, right, up);
    if (!(hidden & kLeft)) AddFace(m, -right * 0.5f, -right, up);
    if (!(hidden & kForward)) AddFace(m, fwd * 0.5f, fwd, up);
    if (!(hidden & kBack)) AddFace(m, -fwd * 0.5f, -fwd, up);
    if (!(hidden & kTop)) AddFace(m, up * 0.5f, up, fwd);
    if (!(hidden & kBottom)) AddFace(m, -up * 0.5f, -up, -fwd);
    return m;
}

Mesh Mesh::MakePlane() {
    Mesh m;
    m.name = "Plane";
    AddFace(m, Vec3::Zero(), Vec3::Up(), Vec3::Forward());
    return m;
}

Mesh Mesh::MakeQuad() {
    Mesh m;
    m.name = "Quad";
    AddFace(m, Vec3::Zero(), -Vec3::Forward(), Vec3::Up());
    return m;
}

// Lays a grid of lat + 1 rows by lon + 1 columns over the ball, after raising the counts to at
// least 3 around and 2 up. The last column repeats the first one's positions with u = 1 instead of
// 0; sharing them would squeeze the whole texture backwards into the last strip.
Mesh Mesh::MakeSphere(int longitudeSegments, int latitudeSegments) {
    Mesh m;
    m.name = "Sphere";
    const int lon = std::max(3, longitudeSegments);
    const int lat = std::max(2, latitudeSegments);
    for (int j = 0; j <= lat; ++j) {
        float theta = Mathf::PI * static_cast<float>(j) / static_cast<float>(lat);  // 0 at the bottom pole
        for (int i = 0; i <= lon; ++i) {
            float phi = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(lon);
            Vec3 n{math::Sin(theta) * math::Cos(phi), -math::Cos(theta), math::Sin(theta) * math::Sin(phi)};
            // On a ball around the origin the unit normal is also the direction of the point, so
            // scaling it by the radius gives the position.
            m.vertices.push_back(n * 0.5f);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(i) / static_cast<float>(lon), static_cast<float>(j) / static_cast<float>(lat)});
        }
    }
    // Must match the push order above, row by row with lon + 1 vertices each: with lon = 24, at(0,
    // 1) is 25.
    auto at = [lon](int i, int j) { return static_cast<uint32_t>(j * (lon + 1) + i); };
    for (int j = 0; j < lat; ++j) {
        for (int i = 0; i < lon; ++i) {
            // In the bottom row this triangle has two corners on the pole, and in the top row the
            // next one has. AddTriangle drops both kinds, leaving 2 * lon * (lat - 1) triangles,
            // or 720 for 24 by 16.
            AddTriangle(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
            AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return m;
}

Mesh Mesh::MakeCylinder(int segments) {
    Mesh m;
    m.name = "Cylinder";
    const int n = std::max(3, segments);
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const Vec3 normal = Around(u);
        // Vertices go in pairs, bottom then top, so bottom ones sit at even offsets and top ones
        // at odd offsets from `first`. The index arithmetic below relies on this.
        AddVertex(m, normal * 0.5f + Vec3(0, -0.5f, 0), normal, {u, 0});
        AddVertex(m, normal * 0.5f + Vec3(0, 0.5f, 0), normal, {u, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        const uint32_t b = first + 2 * i;
        AddTriangle(m, b, b + 2, b + 3);
        AddTriangle(m, b, b + 3, b + 1);
    }
    // The caps bring their own rim vertices, as their normals point along Y while the side's point
    // outward; shared ones would blur the edge.
    AddCap(m, n, 0.5f, true);
    AddCap(m, n, -0.5f, false);
    return m;
}

// Gives each side three vertices of its own, so a faceted cone can use one normal for all three
// while a round one takes the normal at each base corner's angle. With 4 faceted sides the corners
// lie at turns 0.125, 0.375, 0.625 and 0.875, and the first side's normal is taken at turn 0.25,
// along +Z.
Mesh Mesh::MakeCone(int segments, bool faceted) {
    Mesh m;
    m.name = faceted ? "Pyramid" : "Cone";
    const int n = std::max(3, segments);
    // A side of a cone 1 high and 0.5 in radius leans back by the slope 0.5 / 1.
    auto sideNormal = [](float turn) {
        const Vec3 out = Around(turn);
        return Vec3(out.x, 0.5f, out.z).Normalized();
    };
    // A pyramid's corners sit on the axes' diagonals, so its faces look along X and Z.
    const float offset = faceted ? 0.5f : 0.0f;
    for (int i = 0; i < n; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(n);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(n);
        const float mid = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const float a0 = (static_cast<float>(i) + offset) / static_cast<float>(n);
        const float a1 = (static_cast<float>(i + 1) + offset) / static_cast<float>(n);
        const float am = (static_cast<float>(i) + 0.5f + offset) / static_cast<float>(n);
        const Vec3 flat = sideNormal(am);
        const uint32_t b0 = AddVertex(m, Around(a0) * 0.5f + Vec3(0, -0.5f, 0), faceted ? flat : sideNormal(a0), {u0, 0});
        const uint32_t b1 = AddVertex(m, Around(a1) * 0.5f + Vec3(0, -0.5f, 0), faceted ? flat : sideNormal(a1), {u1, 0});
        // The tip is repeated for each side because no single normal suits it. It takes the normal
        // and u halfway across the side, even on a round cone.
        const uint32_t tip = AddVertex(m, {0, 0.5f, 0}, flat, {mid, 1});
        AddTriangle(m, b0, b1, tip);
    }
    if (faceted) {
        // The base as two triangles over the corners.
        const auto first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < n; ++i) {
            const Vec3 p = Around((static_cast<float>(i) + offset) / static_cast<float>(n)) * 0.5f;
            AddVertex(m, {p.x, -0.5f, p.z}, -Vec3::Up(), {0.5f + p.x, 0.5f + p.z});
        }
        // A fan from the first corner needs no centre vertex and gives n - 2 triangles: for 4
        // corners, (0, 1, 2) and (0, 2, 3).
        for (uint32_t i = 1; i + 1 < static_cast<uint32_t>(n); ++i) AddTriangle(m, first, first + i, first + i + 1);
    } else {
        AddCap(m, n, -0.5f, false);
    }
    return m;
}

Mesh Mesh::MakeTorus(int ringSegments, int tubeSegments, float tubeRadius) {
    Mesh m;
    m.name = "Torus";
    const int ring = std::max(3, ringSegments);
    const int tube = std::max(3, tubeSegments);
    // Keeps the outer edge at radius 0.5 whatever the tube's thickness. A tubeRadius of 0.125 puts
    // the tube's centre at 0.375 and the hole's edge at 0.25; the hole stays open only below 0.25.
    // Unlike the segment counts, the radius is used as given.
    const float centreRadius = 0.5f - tubeRadius;
    for (int j = 0; j <= tube; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(tube);
        const float angle = 2 * Mathf::PI * v;
        for (int i = 0; i <= ring; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(ring);
            const Vec3 out = Around(u);
            const Vec3 normal = out * math::Cos(angle) + Vec3::Up() * math::Sin(angle);
            AddVertex(m, out * centreRadius + normal * tubeRadius, normal, {u, v});
        }
    }
    // Both directions have a repeated last row or column, so u and v each reach 1 at their seam.
    auto at = [ring](int i, int j) { return static_cast<uint32_t>(j * (ring + 1) + i); };
    for (int j = 0; j < tube; ++j) {
        for (int i = 0; i < ring; ++i) {
            AddTriangle(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
            AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return m;
}

std::shared_ptr<const Mesh> Mesh::Cube() {
    static const auto mesh = std::make_shared<const Mesh>(MakeCube());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Block(unsigned hidden) {
    // One slot for each combination of the six side bits, filled when first asked for. Slot 0
    // stays empty, since Cube serves that case.
    static std::array<std::shared_ptr<const Mesh>, 64> blocks;
    // Drops bits outside Side, which keeps the index within the array: 64 becomes 0 and gives the
    // plain cube.
    hidden &= 63;
    if (hidden == 0) return Cube();
    auto& block = blocks[hidden];
    if (!block) block = std::make_shared<const Mesh>(MakeCube(hidden));
    return block;
}

std::shared_ptr<const Mesh> Mesh::Plane() {
    static const auto mesh = std::make_shared<const Mesh>(MakePlane());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Sphere() {
    static const auto mesh = std::make_shared<const Mesh>(MakeSphere(24, 16));
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    static const auto mesh = std::make_shared<const Mesh>(MakeQuad());
    return mesh;
}

}  // namespace engine

namespace engine {

std::shared_ptr<const Mesh> Mesh::Cylinder() {
    static const auto mesh = std::make_shared<const Mesh>(MakeCylinder(12));
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cone() {
    static const auto mesh = std::make_shared<const Mesh>(MakeCone(12, false));
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Pyramid() {
    static const auto mesh = std::make_shared<const Mesh>(MakeCone(4, true));
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Torus() {
    static const auto mesh = std::make_shared<const Mesh>(MakeTorus(24, 12, 0.125f));
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Round() {
    static const auto mesh = [] {
        // Renamed while still mutable, since the shared instance is const.
        Mesh m = MakeSphere(12, 8);
        m.name = "Round";
        return std::make_shared<const Mesh>(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::LowSphere() {
    static const auto mesh = [] {
        // 7 by 5 segments make 48 vertices and 56 triangles.
        Mesh m = MakeSphere(7, 5);
        m.name = "Low Sphere";
        return std::make_shared<const Mesh>(std::move(m));
    }();
    return mesh;
}

namespace {

struct NamedShape {
    std::string_view name;
    std::shared_ptr<const Mesh> (*get)();
};

// Holds accessors, not meshes, so the table is a compile-time constant and builds nothing. Named
// and Names both read it, so an entry added here shows up in both.
constexpr NamedShape kShapes[] = {
    {"cube", &Mesh::Cube},         {"plane", &Mesh::Plane}, {"quad", &Mesh::Quad},
    {"sphere", &Mesh::Sphere},     {"cylinder", &Mesh::Cylinder}, {"cone", &Mesh::Cone},
    {"pyramid", &Mesh::Pyramid},   {"torus", &Mesh::Torus}, {"round", &Mesh::Round},
    {"low-sphere", &Mesh::LowSphere},
};

}  // namespace

std::shared_ptr<const Mesh> Mesh::Named(std::string_view name) {
    for (const NamedShape& shape : kShapes)
        if (shape.name == name) return shape.get();
    return nullptr;
}

const std::vector<std::string_view>& Mesh::Names() {
    // Keeps the table's order. The views point at string literals, so they stay valid for the
    // whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const NamedShape& shape : kShapes) out.push_back(shape.name);
        return out;
    }();
    return names;
}

}  // namespace engine
