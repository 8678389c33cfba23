#pragma once
// A streak behind a moving object. While emitting, it records the object's
// world position each time it has moved `MinVertexDistance()`; every point
// is dropped once it is older than `Time()` seconds of scaled time, so a
// trail that stops emitting shrinks away. The renderer draws the points
// from the newest (plus the object itself while emitting) to the oldest,
// `Width()` wide and `Color()` at the head, narrowing and fading to the tail.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct TrailPoint {
    Vec3 position;
    double time = 0;  // scaled time when it was recorded
};

class TrailRenderer : public Component {
public:
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    ColorRGBA Color() const { return color_; }
    void SetColor(ColorRGBA color) { color_ = color; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }

    // Oldest first.
    const std::vector<TrailPoint>& Points() const { return points_; }
    void Clear() { points_.clear(); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Record();
    void DropOld();

    std::vector<TrailPoint> points_;
    ColorRGBA color_ = ColorRGBA::White();
    float time_ = 0.5f;
    float width_ = 0.2f;
    float minVertexDistance_ = 0.05f;
    bool emitting_ = true;
};

}  // namespace engine
