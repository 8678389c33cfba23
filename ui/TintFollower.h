#pragma once
// Keeps the parts of a drawing in the tint of its main image: a screen that
// recolours only a key's ring gets the whole key recoloured.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Graphic;
}

class TintFollower : public engine::Component {
public:
    engine::Graphic* source = nullptr;
    std::vector<engine::Graphic*> parts;

    void LateUpdate() override;
};
