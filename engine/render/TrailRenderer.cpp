#include "engine/render/TrailRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Points left from before the object was switched off would draw a streak
// to wherever it has been moved since.
void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
    DropOld();
    if (emitting_) Record();
}

void TrailRenderer::Record() {
    const Vec3 p = transform().Position();
    if (!points_.empty() && Vec3::Distance(points_.back().position, p) < minVertexDistance_) return;
    points_.push_back({p, engine::Time::TimeSinceStart()});
}

void TrailRenderer::DropOld() {
    const double now = engine::Time::TimeSinceStart();
    size_t keep = 0;
    while (keep < points_.size() && now - points_[keep].time > static_cast<double>(time_)) ++keep;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(keep));
}

}  // namespace engine
