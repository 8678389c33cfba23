/*
 * Turns a sprite name into a shape, trying the fixed names first and the "rounded:" prefix last.
 */
#include "engine/ui/Sprites.h"

#include <string_view>

#include "engine/core/NumberText.h"

namespace engine {

SpriteShape ParseSprite(const std::string& name) {
    using Kind = SpriteShape::Kind;
    if (name.empty()) return {};
    if (name == "circle") return {Kind::Circle, 0.5f, false, true};
    if (name == "pill") return {Kind::Rounded, 0.5f, false, true};
    if (name == "rounded") return {Kind::Rounded, 0.25f, false, true};
    const std::string prefix = "rounded:";
    // "rounded:12" gives a radius of 12 element units. A negative or unreadable number falls
    // through to the unknown rectangle.
    if (name.rfind(prefix, 0) == 0) {
        float r = 0;
        if (ParseNumber(std::string_view(name).substr(prefix.size()), r) && r >= 0)
            return {Kind::Rounded, r, true, true};
    }
    return {Kind::Rectangle, 0, false, false};
}

}  // namespace engine
