/*
 * Draws a frame's 3D content in two calls that share state. DrawOpaque works out the
 * view-projection, drops what cannot show, splits the rest by tint alpha into two lists and draws
 * the opaque one. DrawBlended reuses the kept matrix and see-through list, so it must follow with
 * the same scene and camera. Shadows, trails and particles take another path: their Draw methods
 * only append triangles to unlit_, and FlushUnlit uploads, draws and empties it, one shape at a
 * time.
 */
#include "engine/gl/ScenePass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {
namespace {

const int TINT_ID = Shader::PropertyToID("_Tint");
const int COLOR_ID = Shader::PropertyToID("_Color");

ColorRGBA TintOf(const Material& m) {
    if (m.HasColor(TINT_ID)) return m.GetColor(TINT_ID);
    if (m.HasColor(COLOR_ID)) return m.GetColor(COLOR_ID);
    return ColorRGBA::White();
}

// Inverse transpose of the upper 3x3, column-major; false when singular.
bool NormalMatrix(const Mat4& m, float out[9]) {
    const float a = m.At(0, 0), b = m.At(0, 1), c = m.At(0, 2);
    const float d = m.At(1, 0), e = m.At(1, 1), f = m.At(1, 2);
    const float g = m.At(2, 0), h = m.At(2, 1), i = m.At(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // The cutoff is on volume: an even scale of 0.001 gives 1e-9 and passes, while an axis scaled
    // to 0 gives 0 and must not reach the division.
    if (std::fabs(det) < 1e-12f) return false;
    const float s = 1.0f / det;
    // The inverse's transpose is the cofactor matrix over det; stored by columns.
    const float cof[3][3] = {{(e * i - f * h), -(d * i - f * g), (d * h - e * g)},
                             {-(b * i - c * h), (a * i - c * g), -(a * h - b * g)},
                             {(b * f - c * e), -(a * f - c * d), (a * e - b * d)}};
    // Stored by columns because the upload does not transpose: row 1, column 2 lands in out[7].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[col * 3 + row] = cof[row][col] * s;
    return true;
}

// How far the matrix stretches a unit length at most (its longest axis).
float LargestScale(const Mat4& m) {
    // The columns are where the unit axes land, so a scale of (1, 3, 1) gives 3 under any
    // rotation.
    float largest = 0;
    for (int col = 0; col < 3; ++col)
        largest = std::max(largest, Vec3(m.At(0, col), m.At(1, col), m.At(2, col)).Magnitude());
    return largest;
}

// Only the sign matters to DrawMeshItems: a scale of (-1, 1, 1) mirrors and gives a negative
// value, while two negative axes cancel out.
float Determinant3(const Mat4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

}  // namespace

ScenePass::~ScenePass() {
    // Zero means FlushUnlit never made the objects; otherwise their GL context must be current
    // here.
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ScenePass::DrawOpaque(const Scene& scene, const Camera& camera, const GlPrograms& programs, GlMeshCache& meshes,
                           GlTextureCache& textures, GLuint white) {
    // The count restarts only here, so after DrawBlended it covers both parts.
    drawCalls_ = 0;
    viewProjection_ = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Vec3 eye = camera.transform().Position();
    // Items keep raw mesh pointers, so the meshes must stay alive until DrawBlended has run.
    opaque_.clear();
    blended_.clear();
    const Frustum view = Frustum::FromViewProjection(viewProjection_);
    for (const MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!r->IsVisible()) continue;
        const GlMesh* mesh = meshes.Get(r->GetMesh());
        if (!mesh) continue;
        // Also places the bounding sphere for the cull test: a radius of 0.5 under a scale of (1,
        // 3, 1) grows to 1.5, so a stretched mesh is not dropped while its end still shows.
        const Mat4 model = Mat4::LocalToWorld(r->transform());
        // Scenery far off screen costs nothing: its vertices are never shaded.
        if (!view.MayShowSphere(model.MultiplyPoint(mesh->bounds.centre), mesh->bounds.radius * LargestScale(model)))
            continue;
        const Material& material = *r->SharedMaterial();
        const GLuint texture = material.MainTexture() ? textures.Get(material.MainTexture()) : white;
        MeshItem item{mesh, model, TintOf(material), texture, 0};
        if (item.tint.a <= 0) continue;
        // Only the tint's alpha picks the list; the texture's alpha is not looked at.
        if (item.tint.a < 1) {
            // The squared distance sorts the same as the true one. It is measured from the
            // object's origin, not the centre of its bounds.
            item.distance = (r->transform().Position() - eye).SqrMagnitude();
            blended_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
    }
    // Blending needs farther surfaces in the colour buffer first. Items at equal distance keep the
    // order the scene gave them.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawMeshItems(opaque_, viewProjection_, programs);
    glDisable(GL_CULL_FACE);
    // The depth values stay in the buffer for DrawBlended to test against; clearing them in
    // between would let hidden see-through things show.
    glDisable(GL_DEPTH_TEST);
}

// The matrix comes from DrawOpaque, while `camera` only orients trails and particles; another
// camera here would turn them for a view they are not drawn in.
void ScenePass::DrawBlended(const Scene& scene, const Camera& camera, const GlPrograms& programs) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Opaque surfaces still hide see-through ones, but see-through ones do not cut each other out.
    glDepthMask(GL_FALSE);
    DrawMeshItems(blended_, viewProjection_, programs);
    // Ribbon triangles can wind either way on screen, so culling must be off before the unlit
    // shapes.
    glDisable(GL_CULL_FACE);
    const std::vector<BlobShadow*> shadows = scene.FindObjectsOfType<BlobShadow>();  // one walk for both shapes
    // The shape is one uniform for a whole draw call, so each fill of unlit_ must be flushed
    // before the next shape is added.
    DrawShadows(shadows, UnlitShape::SoftDisc);
    FlushUnlit(programs, viewProjection_, UnlitShape::SoftDisc);
    DrawShadows(shadows, UnlitShape::SoftSquare);
    FlushUnlit(programs, viewProjection_, UnlitShape::SoftSquare);
    DrawTrails(scene, camera);
    FlushUnlit(programs, viewProjection_, UnlitShape::Quad);
    DrawParticles(scene, camera);
    FlushUnlit(programs, viewProjection_, UnlitShape::Disc);
    // glClear obeys the depth mask too; left off, it would keep a later clear from resetting the
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::DrawMeshItems(const std::vector<MeshItem>& items, const Mat4& viewProjection,
                              const GlPrograms& programs) {
    if (items.empty()) return;
    const GlPrograms::LitUniforms& u = programs.litU;
    programs.lit.Use();
    const Vec3 k = light_.toKey, f = light_.toFill;
    // A touch warm in the key, cool in the fill; the sky light makes each
    // channel of an upward face add up to 1.
    const Vec3 key = Vec3{1.0f, 0.98f, 0.94f} * light_.key, fill = Vec3{0.94f, 0.97f, 1.0f} * light_.fill;
    // The share of each light that an upward face receives. With the default lights, red gets 0.5
    // * 0.8 = 0.40 from the key and about 0.13 * 0.53 = 0.07 from the fill, which leaves about
    // 0.53 for the ambient term.
    const float ku = Vec3::Dot(k, Vec3::Up()), fu = Vec3::Dot(f, Vec3::Up());
    glUniform3f(u.keyDir, k.x, k.y, k.z);
    glUniform3f(u.keyColor, key.x, key.y, key.z);
    glUniform3f(u.fillDir, f.x, f.y, f.z);
    glUniform3f(u.fillColor, fill.x, fill.y, fill.z);
    glUniform3f(u.ambient, 1 - key.x * ku - fill.x * fu, 1 - key.y * ku - fill.y * fu, 1 - key.z * ku - fill.z * fu);
    glUniform1f(u.groundShade, light_.groundShade);
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.Data());
    GLuint bound = 0;
    for (const MeshItem& item : items) {
        float normal[9];
        if (!NormalMatrix(item.model, normal)) continue;  // scaled flat to nothing
        glUniformMatrix4fv(u.model, 1, GL_FALSE, item.model.Data());
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
        glUniform4f(u.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        if (item.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = item.texture);
        // Outward faces wind counter-clockwise in our left-handed world, which the
        // view's flip of Z turns clockwise on screen; a mirroring scale flips it back.
        glFrontFace(Determinant3(item.model) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    // Back to GL's default, since the loop leaves whatever winding the last item needed.
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void ScenePass::DrawShadows(const std::vector<BlobShadow*>& shadows, UnlitShape shape) {
    const BlobShadow::Shape wanted = shape == UnlitShape::SoftDisc ? BlobShadow::Shape::Round : BlobShadow::Shape::Square;
    // Half the true slant of the key light: a soft patch more under the object than beside it.
    const Vec3 slant{-light_.toKey.x / light_.toKey.y * 0.5f, 0, -light_.toKey.z / light_.toKey.y * 0.5f};
    for (const BlobShadow* s : shadows) {
        if (s->shape != wanted || !s->IsActiveAndEnabled() || s->strength <= 0 || s->size <= 0) continue;
        const Vec3 at = s->transform().Position();
        const float height = at.y - s->groundHeight;
        // A hair below the ground still counts as standing on it.
        if (height < -0.01f) continue;
        // Up to restHeight the patch keeps its full size and strength. At a rise of 1, a patch of
        // size 1 has a half width of 0.8 and a third of its strength.
        const float rise = std::max(0.0f, height - s->restHeight);
        const float half = s->size * 0.5f * (1 + 0.6f * rise);
        const float alpha = std::min(1.0f, s->strength / (1 + 2.0f * rise));
        // A casterHeight of 0 or more replaces the real height. The default key light gives a
        // slant of (0.225, 0, 0.3), so a caster height of 2 moves the patch by 0.45 in x and 0.6
        // in z.
        const float caster = s->casterHeight >= 0 ? s->casterHeight : height;
        const Vec3 c{at.x + slant.x * caster, s->groundHeight + s->lift, at.z + slant.z * caster};
        auto v = [&](float dx, float dz, float u, float w) {
            return UnlitVertex{c.x + dx, c.y, c.z + dz, u, w, 0, 0, 0, alpha};
        };
        UnlitVertex a = v(-half, -half, 0, 0), b = v(half, -half, 1, 0), d = v(half, half, 1, 1), e = v(-half, half, 0, 1);
        unlit_.insert(unlit_.end(), {a, b, d, a, d, e});
    }
}

void ScenePass::DrawParticles(const Scene& scene, const Camera& camera) {
    // Building the quads on the camera's own axes keeps them parallel to the image plane. Particle
    // positions are taken as world positions, without the effect's transform.
    const Vec3 right = camera.transform().Right(), up = camera.transform().Up();
    for (const ParticleEffect* effect : scene.FindObjectsOfType<ParticleEffect>()) {
        if (!effect->IsActiveAndEnabled()) continue;
        for (const Particle& p : effect->Particles()) {
            if (p.color.a <= 0 || p.size <= 0) continue;
            const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            const ColorRGBA c = p.color;
            auto v = [&](Vec3 pos, float s, float t) { return UnlitVertex{pos.x, pos.y, pos.z, s, t, c.r, c.g, c.b, c.a}; };
            UnlitVertex bl = v(p.position - r - u, 0, 0), br = v(p.position + r - u, 1, 0);
            UnlitVertex tr = v(p.position + r + u, 1, 1), tl = v(p.position - r + u, 0, 1);
            unlit_.insert(unlit_.end(), {bl, br, tr, bl, tr, tl});
        }
    }
}

void ScenePass::DrawTrails(const Scene& scene, const Camera& camera) {
    const Vec3 eye = camera.transform().Position();
    const Vec3 forward = camera.transform().Forward();
    const double now = Time::TimeSinceStart();
    for (const TrailRenderer* trail : scene.FindObjectsOfType<TrailRenderer>()) {
        if (!trail->IsActiveAndEnabled() || trail->Width() <= 0 || trail->Time() <= 0) continue;
        // Newest first: the object itself while emitting, then the recorded points.
        std::vector<TrailPoint> points;
        if (trail->Emitting()) points.push_back({trail->transform().Position(), now});
        const auto& recorded = trail->Points();
        // Points within 0.0001 of the last one kept are skipped, since coinciding neighbours would
        // give the ribbon no direction.
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
            if (points.empty() || (it->position - points.back().position).SqrMagnitude() > 1e-8f) points.push_back(*it);
        if (points.size() < 2) continue;
        const ColorRGBA c = trail->Color();
        const size_t n = points.size();
        std::vector<Vec3> left(n), right(n);
        std::vector<float> alpha(n);
        for (size_t i = 0; i < n; ++i) {
            const Vec3 p = points[i].position;
            // Runs from the newer neighbour to the older; at either end the point itself stands in
            // for the missing one.
            const Vec3 along = (points[std::min(i + 1, n - 1)].position - points[i == 0 ? 0 : i - 1].position).Normalized();
            const Vec3 view = camera.Orthographic() ? forward : (p - eye).Normalized();
            // 0 at the head, 1 where a point is as old as the trail lasts.
            const float age = Mathf::Clamp01(static_cast<float>((now - points[i].time) / trail->Time()));
            // Square to both the path and the line of sight, so the ribbon shows its flat side.
            // With width 0.2 and a lifetime of 0.5 s, a point 0.25 s old reaches 0.05 to either
            // side and keeps half its alpha.
            const Vec3 side = Vec3::Cross(along, view).Normalized() * (trail->Width() * 0.5f * (1.0f - age));
            left[i] = p - side;
            right[i] = p + side;
            alpha[i] = c.a * (1.0f - age);
        }
        // Neighbouring segments share their edge points, so bends leave no gap.
        for (size_t i = 0; i + 1 < n; ++i) {
            auto v = [&](Vec3 p, float a) { return UnlitVertex{p.x, p.y, p.z, 0, 0, c.r, c.g, c.b, a}; };
            UnlitVertex a0 = v(left[i], alpha[i]), b0 = v(right[i], alpha[i]);
            UnlitVertex a1 = v(left[i + 1], alpha[i + 1]), b1 = v(right[i + 1], alpha[i + 1]);
            unlit_.insert(unlit_.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
}

void ScenePass::FlushUnlit(const GlPrograms& programs, const Mat4& viewProjection, UnlitShape shape) {
    if (unlit_.empty()) return;
    // Made on the first flush that has vertices. The attribute pointers record the buffer bound at
    // that moment, so vbo_ must be bound before they are set.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Nine packed floats, 36 bytes: position at byte 0, texture coordinates at 12, colour at
        // 20. A change to UnlitVertex must be matched here and in the unlit vertex shader.
        constexpr GLsizei stride = sizeof(UnlitVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    }
    programs.unlit.Use();
    glUniformMatrix4fv(programs.unlitU.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform1f(programs.unlitU.shape, static_cast<float>(shape));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = unlit_.size() * sizeof(UnlitVertex);
    // The storage only grows, and it keeps its buffer name, so the vertex array stays valid. A
    // smaller batch overwrites the front, and the vertex count keeps the stale rest from being
    // drawn.
    if (bytes > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), unlit_.data(), GL_STREAM_DRAW);
        capacity_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), unlit_.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(unlit_.size()));
    ++drawCalls_;
    // Without this the same triangles would be drawn again under the next shape's mask.
    unlit_.clear();
    glBindVertexArray(0);
}

}  // namespace engine::gl
