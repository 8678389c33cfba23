#pragma once
// Where a player would press the button or toggle on the scene object
// `name`: the headless driver taps it, and the browser's page tells its
// tests where it is.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

// The middle of its layout rectangle in screen pixels (y up); `problem`
// says what is wrong when there is none (no such object, not pressable,
// not on the screen) and the point is then unset.
bool TapPoint(Scene& scene, const std::string& name, Vec2& point, std::string& problem);

}  // namespace engine
