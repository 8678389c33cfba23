#pragma once
// The UI's own kinds of component, as Component::UIRoles() bits: set by the
// base classes' constructors, so subclasses carry them too.

#include <cstdint>

namespace engine {

enum UIRole : uint8_t {
    kRectTransformRole = 1,
    kCanvasRole = 2,
    kCanvasGroupRole = 4,
    kGraphicRole = 8,
};

}  // namespace engine
