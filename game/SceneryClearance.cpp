#include "game/SceneryClearance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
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

// Placements of the transforms below one prop, each parent worked out once
// (a prop has a handful: a list searched from its latest beats a hash table).
class Placements {
public:
    explicit Placements(const engine::Transform& prop) : prop_(prop) {}
    engine::Transform::Placement Of(const engine::Transform& t) {
        for (auto it = known_.rbegin(); it != known_.rend(); ++it)
            if (it->first == &t) return it->second;
        const engine::Transform* parent = t.Parent();
        const engine::Transform::Placement placed = &t == &prop_ || !parent ? t.World() : t.Below(Of(*parent));
        known_.emplace_back(&t, placed);
        return placed;
    }

private:
    const engine::Transform& prop_;
    std::vector<std::pair<const engine::Transform*, engine::Transform::Placement>> known_;
};

// One mesh of a prop: its box and where it stands.
struct Part {
    Box box;
    engine::Transform::Placement placed;
};
static_assert(sizeof(Part) == 16 * sizeof(float), "compared as bits");

// The prop's meshes, each with its box and placement.
void PartsOf(engine::SceneObject& prop, std::map<const engine::Mesh*, Box>& boxes, std::vector<Part>& parts) {
    parts.clear();
    Placements placements(prop.transform());
    for (const engine::MeshRenderer* r : prop.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Mesh* mesh = r->GetMesh().get();
        if (!mesh || mesh->vertices.empty()) continue;
        auto found = boxes.find(mesh);
        if (found == boxes.end()) found = boxes.emplace(mesh, BoxOf(*mesh)).first;
        parts.push_back({found->second, placements.Of(r->transform())});
    }
}

// The rectangle round the parts as the camera sees them; false for a prop
// without meshes.
bool OnScreen(const std::vector<Part>& parts, const engine::Camera& camera, std::vector<engine::Vec3>& corners,
              engine::Rect& out) {
    corners.clear();
    for (const Part& part : parts) {
        const Box& box = part.box;
        for (int i = 0; i < 8; ++i)
            corners.push_back(part.placed.Apply({(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                                 (i & 4) ? box.max.z : box.min.z}));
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

bool BehindHud(const std::vector<Part>& parts, const engine::Camera& camera, const std::vector<engine::Rect>& hud,
               std::vector<engine::Vec3>& corners) {
    engine::Rect seen;
    return OnScreen(parts, camera, corners, seen) &&
           std::any_of(hud.begin(), hud.end(), [&](const engine::Rect& part) { return Overlaps(seen, part); });
}

// Everything a prop's verdict is worked out from but its parts: the HUD's
// rectangles and the camera's numbers.
std::vector<float> ViewOf(const std::vector<engine::Rect>& hud, const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const engine::Vec3 eye = t.Position();
    const engine::Quat turn = t.Rotation();
    std::vector<float> view{eye.x,
                            eye.y,
                            eye.z,
                            turn.x,
                            turn.y,
                            turn.z,
                            turn.w,
                            camera.Aspect(),
                            camera.Orthographic() ? 1.0f : 0.0f,
                            camera.OrthographicSize(),
                            camera.FieldOfView(),
                            static_cast<float>(camera.PixelWidth()),
                            static_cast<float>(camera.PixelHeight()),
                            camera.NearClipPlane()};
    for (const engine::Rect& r : hud) view.insert(view.end(), {r.x, r.y, r.width, r.height});
    return view;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The last clearance's inputs and verdicts, prop by prop: a level set-up
// seen from where the last one was (the same board size, the same HUD)
// takes each unmoved prop's verdict instead of placing its corners again.
// A verdict is a function of these numbers alone, so it is the same one.
struct Remembered {
    std::vector<float> view;
    std::vector<std::vector<Part>> parts;
    std::vector<bool> behind;
};

}  // namespace

int KeepPropsOutOf(const std::vector<engine::Rect>& hud, const engine::Camera& camera, EnvironmentSkin& environment) {
    thread_local Remembered last;
    std::vector<float> view = ViewOf(hud, camera);
    const bool sameView = SameBits(view, last.view);
    last.view = std::move(view);
    std::map<const engine::Mesh*, Box> boxes;
    std::vector<engine::Vec3> corners;
    std::vector<Part> parts;
    int off = 0;
    size_t at = 0;
    for (const std::vector<engine::ObjectRef>* props : {&environment.bigProp, &environment.smallProp}) {
        for (const engine::ObjectRef& ref : *props) {
            engine::SceneObject* prop = ref.Get();
            if (!prop) continue;
            PartsOf(*prop, boxes, parts);
            if (at == last.parts.size()) {
                last.parts.emplace_back();
                last.behind.push_back(false);
            }
            if (!sameView || !SameBits(parts, last.parts[at])) {
                last.behind[at] = BehindHud(parts, camera, hud, corners);
                std::swap(last.parts[at], parts);
            }
            const bool behindHud = last.behind[at++];
            if (prop->ActiveSelf() == behindHud) prop->SetActive(!behindHud);
            off += behindHud;
        }
    }
    last.parts.resize(at);
    last.behind.resize(at);
    return off;
}
