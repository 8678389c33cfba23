#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Adds triangle (a, b, c) wound so that its face normal agrees with the
// vertex normals; drops triangles with no area (the sphere's poles).
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    Vec3 n = Vec3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (n.SqrMagnitude() < 1e-12f) return;
    Vec3 avg = m.normals[a] + m.normals[b] + m.normals[c];
    if (Vec3::Dot(n, avg) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A unit square centred at `centre` facing `normal`, with `up` the
// direction of the texture's v. u runs to the viewer's right.
void AddFace(Mesh& m, Vec3 centre, Vec3 normal, Vec3 up) {
    Vec3 u = Vec3::Cross(normal, up) * 0.5f;
    Vec3 v = up * 0.5f;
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

}  // namespace

bool Mesh::IsValid() const {
    if (normals.size() != vertices.size() || uv.size() != vertices.size()) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= vertices.size()) return false;
    return true;
}

Mesh Mesh::MakeCube() {
    Mesh m;
    m.name = "Cube";
    const Vec3 up = Vec3::Up(), fwd = Vec3::Forward(), right = Vec3::Right();
    AddFace(m, right * 0.5f, right, up);
    AddFace(m, -right * 0.5f, -right, up);
    AddFace(m, fwd * 0.5f, fwd, up);
    AddFace(m, -fwd * 0.5f, -fwd, up);
    AddFace(m, up * 0.5f, up, fwd);
    AddFace(m, -up * 0.5f, -up, -fwd);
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

Mesh Mesh::MakeSphere(int longitudeSegments, int latitudeSegments) {
    Mesh m;
    m.name = "Sphere";
    const int lon = std::max(3, longitudeSegments);
    const int lat = std::max(2, latitudeSegments);
    for (int j = 0; j <= lat; ++j) {
        float theta = Mathf::PI * static_cast<float>(j) / static_cast<float>(lat);  // 0 at the bottom pole
        for (int i = 0; i <= lon; ++i) {
            float phi = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(lon);
            Vec3 n{std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)};
            m.vertices.push_back(n * 0.5f);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(i) / static_cast<float>(lon), static_cast<float>(j) / static_cast<float>(lat)});
        }
    }
    auto at = [lon](int i, int j) { return static_cast<uint32_t>(j * (lon + 1) + i); };
    for (int j = 0; j < lat; ++j) {
        for (int i = 0; i < lon; ++i) {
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
