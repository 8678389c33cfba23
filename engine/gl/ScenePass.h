#pragma once
// The 3D part of a frame for one camera: mesh renderers lit by a key and a
// fill light and sky light (opaque first, then see-through ones back to
// front), then the soft shadows on the ground, trails as ribbons and
// particles as camera-facing discs, all blended without writing depth.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlCaches.h"
#include "engine/gl/GlPrograms.h"
#include "engine/render/Camera.h"

namespace engine {
class BlobShadow;
}

namespace engine::gl {

// A key light from the upper left behind the viewer, a weaker fill from the
// other side and sky light that fades on faces turned down: the shapes read
// as solid. The lights are set so that a surface facing straight up shows
// its tint exactly: palette colours read true on the board seen from above.
struct Lighting {
    Vec3 toKey = Vec3(-0.45f, 1.0f, -0.6f).Normalized();
    float key = 0.5f;
    Vec3 toFill = Vec3(0.7f, 0.5f, 0.4f).Normalized();
    float fill = 0.14f;
    float groundShade = 0.45f;
};

class ScenePass {
public:
    ScenePass() = default;
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ~ScenePass();

    // In two parts, so that what lies behind the scene can be drawn in
    // between where the opaque part left the depth clear: first the opaque
    // meshes (`white` stands in for materials without a texture), then the
    // see-through meshes, trails and particles of the same camera.
    void DrawOpaque(const Scene& scene, const Camera& camera, const GlPrograms& programs, GlMeshCache& meshes,
                    GlTextureCache& textures, GLuint white);
    void DrawBlended(const Scene& scene, const Camera& camera, const GlPrograms& programs);
    size_t DrawCalls() const { return drawCalls_; }

private:
    struct UnlitVertex {
        float x, y, z, u, v, r, g, b, a;
    };
    struct MeshItem {
        const GlMesh* mesh;
        Mat4 model;
        ColorRGBA tint;
        GLuint texture;
        float distance;
    };
    void DrawMeshItems(const std::vector<MeshItem>& items, const Mat4& viewProjection, const GlPrograms& programs);
    void DrawParticles(const Scene& scene, const Camera& camera);
    void DrawTrails(const Scene& scene, const Camera& camera);
    // What the unlit program draws of each quad (the shader's u_shape).
    enum class UnlitShape { Quad = 0, Disc = 1, SoftDisc = 2, SoftSquare = 3 };
    void DrawShadows(const std::vector<BlobShadow*>& shadows, UnlitShape shape);
    void FlushUnlit(const GlPrograms& programs, const Mat4& viewProjection, UnlitShape shape);

    Lighting light_;
    std::vector<MeshItem> opaque_, blended_;  // this frame's, kept for the blended part
    Mat4 viewProjection_;
    std::vector<UnlitVertex> unlit_;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace engine::gl
