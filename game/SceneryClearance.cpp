#include "game/SceneryClearance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "theme/EnvironmentSkin.h"

namespace {

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The box round a mesh's vertices in its own space.
struct Box {
    engine::Vec3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
};

Box BoxOf(const engine::Mesh& mesh) {
    Box b;
    for (const engine::Vec3& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    return b;
}

// Placements of the transforms below one prop, each parent worked out once.
class Placements {
public:
    explicit Placements(const engine::Transform& prop) : prop_(prop) {}
    const engine::Transform::Placement& Of(const engine::Transform& t) {
        auto found = known_.find(&t);
        if (found != known_.end()) return found->second;
        const engine::Transform* parent = t.Parent();
        const engine::Transform::Placement placed = &t == &prop_ || !parent ? t.World() : t.Below(Of(*parent));
        return known_.emplace(&t, placed).first->second;
    }

private:
    const engine::Transform& prop_;
    std::unordered_map<const engine::Transform*, engine::Transform::Placement> known_;
};

// The rectangle round the prop's meshes as the camera sees them; false for a
// prop without meshes.
bool OnScreen(engine::SceneObject& prop, const engine::Camera& camera, std::map<const engine::Mesh*, Box>& boxes,
              std::vector<engine::Vec3>& corners, engine::Rect& out) {
    corners.clear();
    Placements placements(prop.transform());
    for (const engine::MeshRenderer* r : prop.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Mesh* mesh = r->GetMesh().get();
        if (!mesh || mesh->vertices.empty()) continue;
        auto found = boxes.find(mesh);
        if (found == boxes.end()) found = boxes.emplace(mesh, BoxOf(*mesh)).first;
        const Box& box = found->second;
        const size_t at = corners.size();
        for (int i = 0; i < 8; ++i)
            corners.push_back({(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z});
        const engine::Transform::Placement& placed = placements.Of(r->transform());
        for (size_t i = at; i < at + 8; ++i) corners[i] = placed.Apply(corners[i]);
    }
    if (corners.empty()) return false;
    camera.WorldToScreenPoints(corners.data(), corners.data(), corners.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const engine::Vec3& p : corners) {
        // Reaching past the near plane it is cut open across the view: in the way everywhere.
        if (p.z <= camera.NearClipPlane()) {
            out = {-1e30f, -1e30f, 2e30f, 2e30f};
            return true;
        }
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

int KeepPropsOutOf(const std::vector<engine::Rect>& hud, const engine::Camera& camera, EnvironmentSkin& environment) {
    std::map<const engine::Mesh*, Box> boxes;
    std::vector<engine::Vec3> corners;
    int off = 0;
    for (const std::vector<engine::ObjectRef>* props : {&environment.bigProp, &environment.smallProp}) {
        for (const engine::ObjectRef& ref : *props) {
            engine::SceneObject* prop = ref.Get();
            if (!prop) continue;
            engine::Rect seen;
            const bool behindHud = OnScreen(*prop, camera, boxes, corners, seen) &&
                                   std::any_of(hud.begin(), hud.end(),
                                               [&](const engine::Rect& part) { return Overlaps(seen, part); });
            if (prop->ActiveSelf() == behindHud) prop->SetActive(!behindHud);
            off += behindHud;
        }
    }
    return off;
}
