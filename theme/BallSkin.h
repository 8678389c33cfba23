#pragma once
// The component on the root of a ball visual.

#include "engine/core/Component.h"

namespace engine {
class TrailRenderer;
}
class BallData;

class BallSkin : public engine::Component {
public:
    engine::TrailRenderer* trail = nullptr;
    bool shouldRotate = true;
    const BallData* data = nullptr;

    bool ShouldRotate() const { return shouldRotate; }
    void Init(const BallData& skinData) { data = &skinData; }
    void EnableTrail();
    void DisableTrail();
};
