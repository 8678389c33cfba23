#pragma once
// A soft shadow on the ground under an object, as plain data: the renderer
// darkens a round or square patch of the ground plane below the object,
// shifted a little away from the key light, larger and fainter the higher
// the object stands above `restHeight` (a ball in its jump).

#include "engine/core/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    enum class Shape { Round, Square };

    Shape shape = Shape::Round;
    float size = 1.0f;          // across, world units, at the rest height
    float strength = 0.35f;     // darkness at the middle, 0..1
    float restHeight = 0.5f;    // the object's usual height above the ground
    float groundHeight = 0.0f;  // where the ground is, world Y
    float lift = 0.015f;        // drawn this far above the ground, over painted tiles
    // How high what casts the shadow stands, for its slant away from the
    // light; below 0, the object's own height above the ground.
    float casterHeight = -1.0f;
};

}  // namespace engine
