#pragma once
// The 3D part of a frame for one camera: mesh renderers lit by one
// directional light and ambient light (opaque first, then see-through ones
// back to front), then particles as camera-facing discs and trails as
// ribbons, both blended without writing depth.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlCaches.h"
#include "engine/gl/GlPrograms.h"
#include "engine/render/Camera.h"

namespace engine::gl {

// The light is set so that a surface facing straight up shows its tint
// exactly: palette colours read true on the board seen from above.
struct Lighting {
    Vec3 toLight = Vec3(-0.35f, 1.0f, -0.55f).Normalized();
    float intensity = 0.45f;
    float Ambient() const { return 1.0f - intensity * Vec3::Dot(toLight, Vec3::Up()); }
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
    void FlushUnlit(const GlPrograms& programs, const Mat4& viewProjection, bool round);

    Lighting light_;
    std::vector<MeshItem> opaque_, blended_;  // this frame's, kept for the blended part
    Mat4 viewProjection_;
    std::vector<UnlitVertex> unlit_;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace engine::gl
