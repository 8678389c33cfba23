#pragma once
// Marks the painted tile template and points at its effect.

#include "engine/core/Component.h"

namespace engine {
class ParticleEffect;
}

class PaintedCell : public engine::Component {
public:
    engine::ParticleEffect* particle = nullptr;
};
