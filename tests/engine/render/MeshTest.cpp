/*
 * Checks the built-in meshes and the pixel storage of textures without drawing anything. The mesh
 * tests build on one another: the first compares each triangle's winding with its stored normals,
 * the second adds up signed volumes, which shows whether those faces really enclose a solid, and
 * the third covers cubes with sides left out. Shapes are shared instances, so several checks
 * compare pointers rather than geometry. The texture test follows one pixel from a colour to its
 * bytes and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(MeshTest, PrimitivesAreWellFormedAndFaceOutwards) {
    struct Case {
        std::shared_ptr<const Mesh> mesh;
        size_t triangles;
    };
    const Case cases[] = {{Mesh::Cube(), 12},    {Mesh::Plane(), 2},    {Mesh::Quad(), 2},
                          {Mesh::Sphere(), 0},   {Mesh::Cylinder(), 0}, {Mesh::Cone(), 0},
                          {Mesh::Pyramid(), 6},  {Mesh::Torus(), 0},    {Mesh::LowSphere(), 0}, {Mesh::Round(), 0}};
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(m.IsValid());
        // A count of 0 in the table means the number of triangles is left open, so a round shape
        // may change its detail without breaking the test; it must still have some.
        if (c.triangles) {
            EXPECT_EQ(m.TriangleCount(), c.triangles);
        }
        EXPECT_GT(m.TriangleCount(), 0u);
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vec3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], c3 = m.vertices[m.indices[t + 2]];
            // The cross product follows the winding and the stored normal is what gets lit, so a
            // positive dot product means they agree. A triangle with no area gives 0 and fails
            // too.
            const Vec3 n = Vec3::Cross(b - a, c3 - a);
            EXPECT_GT(Vec3::Dot(n, m.normals[m.indices[t]]), 0.0f) << "triangle " << t / 3;
        }
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            EXPECT_NEAR(m.normals[i].Magnitude(), 1.0f, 1e-4f);
            EXPECT_LE(std::fabs(m.vertices[i].x), 0.5f + 1e-5f);
        }
    }
    EXPECT_EQ(Mesh::Cube(), Mesh::Cube());  // one shared instance
    EXPECT_EQ(Mesh::Quad()->normals[0], Vec3(0, 0, -1));
    EXPECT_EQ(Mesh::Plane()->normals[0], Vec3(0, 1, 0));
    for (Vec3 v : Mesh::Sphere()->vertices) EXPECT_NEAR(v.Magnitude(), 0.5f, 1e-4f);
    // Seen from in front, u runs to the right: +X for the quad.
    const Mesh& q = *Mesh::Quad();
    EXPECT_EQ(q.uv[0], Vec2(0, 0));
    EXPECT_EQ(q.uv[1], Vec2(1, 0));
    EXPECT_GT(q.vertices[1].x, q.vertices[0].x);
}

// The signed volume of a closed mesh wound outwards; a missing cap or a
// face turned inside out shows as a wrong volume.
float Volume(const Mesh& m) {
    float sum = 0;
    // Each triangle and the origin span a tetrahedron of signed volume dot / 6. On a closed
    // surface the parts outside the solid cancel, wherever the origin lies.
    for (size_t t = 0; t < m.indices.size(); t += 3)
        sum += Vec3::Dot(m.vertices[m.indices[t]], Vec3::Cross(m.vertices[m.indices[t + 1]], m.vertices[m.indices[t + 2]]));
    return sum / 6.0f;
}

TEST(MeshTest, SolidShapesAreClosedWithTheirVolume) {
    const float pi = Mathf::PI;
    // Twelve triangles of 0.5 * r * r * sin(30°) each: 0.5 * 12 * 0.25 * 0.5 = 0.75. The cylinder
    // has height 1, so this is its volume too, and the cone's is 0.25.
    const float disc12 = 0.5f * 12 * 0.25f * std::sin(2 * pi / 12);  // area of the 12-gon of radius 0.5
    struct Case {
        std::shared_ptr<const Mesh> mesh;
        float volume;
    };
    const Case cases[] = {
        {Mesh::Cube(), 1.0f},
        {Mesh::Cylinder(), disc12},
        {Mesh::Cone(), disc12 / 3},
        {Mesh::Pyramid(), 0.5f / 3},  // a square base of diagonal 1
        {Mesh::Sphere(), 4.0f / 3 * pi * 0.125f},
        {Mesh::Torus(), 3 * 0.125f * 0.125f * 2 * pi * 0.375f},  // a 12-gon tube swept round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh->name);
        // The sphere and torus are given smooth volumes that flat facets can't quite fill, hence a
        // margin of 4 percent of the volume.
        EXPECT_NEAR(Volume(*c.mesh), c.volume, c.volume * 0.04f);
        float top = -1, bottom = 1;
        for (Vec3 v : c.mesh->vertices) {
            top = std::max(top, v.y);
            bottom = std::min(bottom, v.y);
        }
        // The torus lies flat, so its height is just the tube's diameter, 2 * 0.125.
        EXPECT_NEAR(top - bottom, c.mesh == Mesh::Torus() ? 0.25f : 1.0f, 1e-3f);
    }
}

TEST(MeshTest, ABlockLeavesOutTheSidesItSharesAndKeepsTheCubesOthers) {
    EXPECT_EQ(Mesh::Block(0), Mesh::Cube());
    EXPECT_EQ(Mesh::Block(Mesh::kRight | Mesh::kBack), Mesh::Block(Mesh::kRight | Mesh::kBack));  // made once
    const Mesh& m = *Mesh::Block(Mesh::kRight | Mesh::kBack);
    ASSERT_TRUE(m.IsValid());
    // Six sides of two triangles make 12; the two sides left out take away 4.
    EXPECT_EQ(m.TriangleCount(), 8u);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        EXPECT_FALSE(m.normals[i] == Vec3::Right() || m.normals[i] == -Vec3::Forward()) << "vertex " << i;
        // Every corner kept is a corner of the cube, so neighbours meet exactly.
        EXPECT_EQ(std::abs(m.vertices[i].x) + std::abs(m.vertices[i].y) + std::abs(m.vertices[i].z), 1.5f);
    }
}

TEST(MeshTest, ShapesAreFoundByTheirContentNames) {
    EXPECT_EQ(Mesh::Named("cylinder"), Mesh::Cylinder());
    EXPECT_EQ(Mesh::Named("low-sphere"), Mesh::LowSphere());
    EXPECT_EQ(Mesh::Named("Cube"), nullptr);  // names are exact
    EXPECT_EQ(Mesh::Named(""), nullptr);
    for (std::string_view name : Mesh::Names()) EXPECT_NE(Mesh::Named(name), nullptr) << name;
}

TEST(Texture2DTest, PixelsStoreReadAndMarkForUpload) {
    Texture2D t(2, 3);
    EXPECT_EQ(t.Bytes().size(), 24u);
    // Channels are clamped to 0..1 and rounded to a byte: 2.0 reads back as 1, -1 as 0, and 0.5 *
    // 255 = 127.5 is stored as 128.
    t.SetPixel(1, 2, {1, 0.5f, 2.0f, -1});
    EXPECT_EQ(t.GetPixel(1, 2), ColorRGBA(1, 128 / 255.0f, 1, 0));
    EXPECT_EQ(t.Bytes()[(2 * 2 + 1) * 4 + 1], 128);  // rows from the bottom
    t.SetPixel(2, 0, ColorRGBA::White());            // outside: ignored
    t.SetPixel(-1, 0, ColorRGBA::White());
    // Writes don't clamp as reads do: a clamped write at x = -1 would have turned this pixel
    // white.
    EXPECT_EQ(t.GetPixel(0, 0), ColorRGBA::Clear());
    EXPECT_EQ(t.GetPixel(9, 9), t.GetPixel(1, 2));  // reads clamp to the edge
    // Writing pixels leaves the version alone. Each Apply raises it by one, even with no write in
    // between.
    EXPECT_EQ(t.Version(), 0u);
    t.Apply();
    t.Apply();
    EXPECT_EQ(t.Version(), 2u);

    // The float format neither rounds 0.123 to a byte step nor clamps 1.5.
    Texture2D f(1, 200, TextureFormat::RGBAFloat);
    f.SetPixel(0, 199, {0.123f, 1.5f, 0, 1});
    EXPECT_EQ(f.GetPixel(0, 199), ColorRGBA(0.123f, 1.5f, 0, 1));

    // A negative width becomes 0. There is then no edge to clamp to, so a read gives the clear
    // colour.
    Texture2D empty(-4, 3);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.GetPixel(0, 0), ColorRGBA::Clear());
}

}  // namespace
