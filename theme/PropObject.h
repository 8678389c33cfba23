#pragma once
// One choice of prop for an environment skin's scatter: a template and the
// uniform scale each copy gets.

#include <string>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class PropObject {
public:
    std::string prop;  // template name
    float scale = 1.0f;

    const std::string& Prop() const { return prop; }
    float Scale() const { return scale; }

    // A new copy at the top of `scene`, scaled; nullptr when the template
    // makes nothing (logged by the scene).
    engine::Transform* GetNewObjectTransform(engine::Scene& scene) const;
};
