/*
 * Looks properties up by id without inserting, so reading an unset one leaves HasFloat and
 * HasColor false.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

ColorRGBA Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? ColorRGBA::Clear() : it->second;
}

}  // namespace engine
